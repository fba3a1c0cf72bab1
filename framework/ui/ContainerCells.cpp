/*
 * Shared helpers for lists of object handles, in which an entry may outlive its object and then
 * reads as null.
 */
#include "framework/ui/ContainerCells.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Daruvex::UI {

void PutUnder(engine::SceneObject& cell, engine::ui::RectTransform& parent) {
  engine::Transform& t = cell.GetTransform();
  t.SetParent(&parent.GetTransform(), true);
  const engine::Vector3 p = t.LocalPosition();
  // Keeping the world placement gives the cell new local values under the parent, so depth and
  // scale are set only after the reparenting.
  t.SetLocalPosition(engine::Vector3(p.x, p.y, 0.0f));
  t.SetLocalScale(engine::Vector3(1.0f));
}

void SetCellSize(engine::SceneObject& cell, const engine::Vector2& size) {
  engine::ui::RectTransform& r = engine::ui::RequireRect(cell);
  r.SetSizeWithCurrentAnchors(engine::ui::RectAxis::HORIZONTAL, size.x);
  r.SetSizeWithCurrentAnchors(engine::ui::RectAxis::VERTICAL, size.y);
}

engine::SceneObject* CellAt(const CellList& list, int idx) {
  if (idx < 0 || idx >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(idx)].Get();
}

engine::SceneObject* CellNamed(const CellList& list, std::string_view name) {
  for (const engine::Ref<engine::SceneObject>& entry : list) {
    engine::SceneObject* cell = entry.Get();
    // Dead entries are passed over, as they have no name to compare.
    if (cell != nullptr && cell->Name() == name) return cell;
  }
  return nullptr;
}

bool TakeOut(CellList& list, engine::SceneObject& cell) {
  const auto at = std::find(list.begin(), list.end(), engine::Ref<engine::SceneObject>(&cell));
  if (at == list.end()) return false;
  list.erase(at);
  return true;
}

void DetachAndDestroy(engine::SceneObject& cell) {
  // Detached first, because the object's memory lasts until the frame's end and the parent should
  // not keep it as a child meanwhile.
  cell.GetTransform().SetParent(nullptr, true);
  cell.GetWorld().Destroy(cell);
}

}  // namespace Daruvex::UI
