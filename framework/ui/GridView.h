#pragma once
// Keeps a list of cells under a content rectangle whose grid layout group places them, and fits
// the content's height to the rows they fill.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Daruvex::UI {

class GridView : public engine::CopyableComponent<GridView> {
 public:
  // In layout order.
  std::vector<engine::Ref<engine::SceneObject>> _cells;
  engine::Ref<engine::ui::RectTransform> content;
  // Found on this object or its children.
  engine::Ref<engine::ui::GridLayoutGroup> _layout;

  // Puts the listed cells back under the content (for editors; only while active and enabled).
  void InitCellsOnInspector();
  // Detaches every child of the content and destroys every cell.
  void Clear();
  engine::SceneObject* GetCell(int idx) const;
  engine::SceneObject* GetCell(std::string_view name) const;
  void Add(engine::SceneObject* cell);
  // Removes and destroys one of the grid's cells; anything else is left alone.
  void Remove(engine::SceneObject* cell);

  void OnFirstFrame() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void RefreshContentHeight();
  // Cells per row at the content's width: 0 when not even one fits.
  int GetCellCountPerRow(float left, float right, float spaceX) const;
  engine::ui::GridLayoutGroup* Layout();
};

}  // namespace Daruvex::UI
