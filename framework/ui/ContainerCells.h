#pragma once
// What the list containers do alike to the objects they list: place them under their content,
// find them by index or name, and take them out of the list.
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

namespace Daruvex::UI {

using CellList = std::vector<engine::Ref<engine::SceneObject>>;

// Under `parent`, keeping its place in the world, then at local z 0 and local scale 1.
void PutUnder(engine::SceneObject& cell, engine::ui::RectTransform& parent);
// The cell's rectangle gets this size whatever its anchors.
void SetCellSize(engine::SceneObject& cell, const engine::Vector2& size);
// The live entry at `idx`, or null outside the list.
engine::SceneObject* CellAt(const CellList& list, int idx);
// The first live entry named `name`, or null.
engine::SceneObject* CellNamed(const CellList& list, std::string_view name);
// Drops `cell` from the list; false when it was not listed.
bool TakeOut(CellList& list, engine::SceneObject& cell);
// Off its parent and destroyed: handles read null at once, the memory goes at the frame's end
// (so that a cell may remove itself from inside its own click).
void DetachAndDestroy(engine::SceneObject& cell);

}  // namespace Daruvex::UI
