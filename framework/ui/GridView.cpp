#include "framework/ui/GridView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/ui/ContainerCells.h"

namespace Daruvex::UI {

engine::ui::GridLayoutGroup* GridView::Layout() {
  if (!_layout) _layout = GetComponentInChildren<engine::ui::GridLayoutGroup>();
  return _layout.Get();
}

void GridView::OnFirstFrame() {
  if (Layout() == nullptr) {
    engine::Log::Error(
        "GridView '" + Name() + "': no grid layout group on it or its children; the content keeps its height", this);
  }
}

int GridView::GetCellCountPerRow(float left, float right, float spaceX) const {
  const engine::ui::GridLayoutGroup* layout = _layout.Get();
  const engine::ui::RectTransform* c = content.Get();
  if (layout == nullptr || c == nullptr) return 0;
  const float cellWidth = layout->cellSize.x;
  const float rest = c->GetRect().width - left - right - cellWidth;
  if (rest < 0.0f) return 0;
  const float step = cellWidth + spaceX;
  // Cells that take no width all fit in the first row.
  if (!(step > 0.0f)) return std::max(1, static_cast<int>(_cells.size()));
  // One cell, then one more for every further step that fits in the rest; counted by division
  // rather than by subtracting, which a wide content and a small step could keep at it for ever.
  return 1 + static_cast<int>(std::min(std::floor(rest / step), 1.0e6f));
}

void GridView::RefreshContentHeight() {
  const engine::ui::GridLayoutGroup* layout = Layout();
  engine::ui::RectTransform* c = content.Get();
  if (layout == nullptr || c == nullptr) return;
  const engine::ui::RectOffset& pad = layout->padding;
  const int perRow = GetCellCountPerRow(static_cast<float>(pad.left), static_cast<float>(pad.right), layout->spacing.x);
  const int n = static_cast<int>(_cells.size());
  // When no cell fits across, the layout group still places one in each row.
  const int rows = perRow > 0 ? (n + perRow - 1) / perRow : n;
  const float height =
      static_cast<float>(pad.top + pad.bottom) + static_cast<float>(rows) * (layout->cellSize.y + layout->spacing.y);
  c->SetSizeWithCurrentAnchors(engine::ui::RectAxis::VERTICAL, height);
}

void GridView::Add(engine::SceneObject* cell) {
  if (cell == nullptr) return;
  _cells.emplace_back(cell);
  if (engine::ui::RectTransform* c = content.Get()) PutUnder(*cell, *c);
  RefreshContentHeight();
}

void GridView::Remove(engine::SceneObject* cell) {
  if (cell == nullptr) return;
  // Only the grid's own cells: a wrong call must not destroy someone else's object.
  if (!TakeOut(_cells, *cell)) {
    engine::Log::Warning("GridView '" + Name() + "': '" + cell->Name() + "' is not one of its cells; left alone", this);
    return;
  }
  DetachAndDestroy(*cell);
  RefreshContentHeight();
}

void GridView::Clear() {
  if (engine::ui::RectTransform* c = content.Get()) c->GetTransform().DetachChildren();
  for (const engine::Ref<engine::SceneObject>& entry : _cells) {
    if (engine::SceneObject* cell = entry.Get()) DetachAndDestroy(*cell);
  }
  _cells.clear();
  RefreshContentHeight();
}

engine::SceneObject* GridView::GetCell(int idx) const { return CellAt(_cells, idx); }

engine::SceneObject* GridView::GetCell(std::string_view name) const { return CellNamed(_cells, name); }

void GridView::InitCellsOnInspector() {
  if (!IsActiveAndEnabled()) return;
  engine::ui::RectTransform* c = content.Get();
  if (c == nullptr) return;
  c->GetTransform().DetachChildren();
  for (const engine::Ref<engine::SceneObject>& entry : _cells) {
    if (engine::SceneObject* cell = entry.Get()) cell->GetTransform().SetParent(&c->GetTransform(), true);
  }
  RefreshContentHeight();
}

void GridView::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "_cells", _cells);
  engine::VisitField(v, "content", content);
  engine::VisitField(v, "_layout", _layout);
}

}  // namespace Daruvex::UI
