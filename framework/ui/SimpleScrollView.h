#pragma once
// Equal cells in one scrolling row or column: the content's layout group places them, the view
// sizes the content to them, keeps a selected cell and jumps the scroll area so that a chosen
// cell sits in the middle of the viewport.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector.h"
#include "engine/ui/Event.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollArea.h"

namespace Daruvex::UI {

// The previous and the new selected cell (either may be null; valid for the call).
using EventCellSelected = engine::ui::Event<engine::SceneObject*, engine::SceneObject*>;

class SimpleScrollView : public engine::CopyableComponent<SimpleScrollView> {
 public:
  enum class ScrollDirection : int { HORIZONTAL = 0, VERTICAL = 1 };

  ScrollDirection scrollDirection = ScrollDirection::HORIZONTAL;
  std::vector<engine::Ref<engine::SceneObject>> _cells;
  engine::Ref<engine::ui::RectTransform> viewPort;
  engine::Ref<engine::ui::RectTransform> content;
  engine::Vector2 _cellSize{100.0f, 100.0f};
  engine::Ref<engine::ui::ScrollArea> scrollRect;
  // The horizontal or vertical layout group on the content.
  engine::Ref<engine::ui::LinearLayoutGroup> _layout;
  // Per cell, the normalised scroll position that centres it.
  std::vector<float> _normalizedPosInScroll;
  bool _destroyOnRemove = true;
  engine::Ref<engine::SceneObject> _cellSelected;
  EventCellSelected onCellSelected;

  engine::SceneObject* CellSelected() const { return _cellSelected.Get(); }
  // Raises onCellSelected (previous, new) when the selection changes.
  void SetCellSelected(engine::SceneObject* cell);
  int ContentChildrenCount() const;

  void Add(const std::vector<engine::SceneObject*>& cells);
  void Add(engine::SceneObject* cell, bool refresh);
  // The scroll area's normalised position along the list.
  float GetNormalizedPosition() const;
  // Takes one of the view's cells out (destroying it when _destroyOnRemove).
  void Del(engine::SceneObject* cell);
  // Centres the cell at `cellIdx`; other indices do nothing.
  void GoToCell(int cellIdx);
  // Puts the listed cells back under the content (for editors; only while active and enabled).
  void InitCellsOnInspector();

  void OnFirstFrame() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void Refresh();
  void RefreshNormalizedPosInScroll();
  bool Vertical() const { return scrollDirection == ScrollDirection::VERTICAL; }
  float Spacing() const;
  // Padding before and after the cells along the list.
  float PaddingStart() const;
  float PaddingEnd() const;
};

const char* ToString(SimpleScrollView::ScrollDirection direction);

}  // namespace Daruvex::UI
