/*
 * Keeps three things in step: the list of cells, the content's length and a table of scroll
 * positions that centre each cell. Changes to the list end in Refresh, which sizes the content
 * first and then recomputes the table that GoToCell reads. OnFirstFrame looks up the layout group;
 * while none is set, spacing and padding count as zero. The scroll direction decides which axis
 * all of this works on.
 */
#include "framework/ui/SimpleScrollView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/ui/ContainerCells.h"

namespace Daruvex::UI {

using engine::SceneObject;
using engine::Vector2;

const char* ToString(SimpleScrollView::ScrollDirection direction) {
  switch (direction) {
    case SimpleScrollView::ScrollDirection::HORIZONTAL:
      return "HORIZONTAL";
    case SimpleScrollView::ScrollDirection::VERTICAL:
      return "VERTICAL";
  }
  return "?";
}

float SimpleScrollView::Spacing() const {
  const engine::ui::LinearLayoutGroup* layout = _layout.Get();
  return layout != nullptr ? layout->spacing : 0.0f;
}

float SimpleScrollView::PaddingStart() const {
  const engine::ui::LinearLayoutGroup* layout = _layout.Get();
  if (layout == nullptr) return 0.0f;
  return static_cast<float>(Vertical() ? layout->padding.top : layout->padding.left);
}

float SimpleScrollView::PaddingEnd() const {
  const engine::ui::LinearLayoutGroup* layout = _layout.Get();
  if (layout == nullptr) return 0.0f;
  return static_cast<float>(Vertical() ? layout->padding.bottom : layout->padding.right);
}

void SimpleScrollView::OnFirstFrame() {
  engine::ui::RectTransform* c = content.Get();
  if (c == nullptr) {
    engine::Log::Error("SimpleScrollView '" + Name() + "': no content; the list stays empty", this);
    return;
  }
  // Along the list the content grows from its start: from the left, or down from the top.
  const float a = Vertical() ? 1.0f : 0.0f;
  // Vertical gives anchors (0, 1) to (1, 1), the parent's top edge; horizontal gives (0, 0) to (0,
  // 1), its left edge. The content thus stretches across the list, while Refresh sets its length
  // along it.
  c->SetAnchors(Vector2(0.0f, a), Vector2(a, 1.0f));
  if (Vertical()) {
    _layout = c->GetComponent<engine::ui::VerticalLayoutGroup>();
  } else {
    _layout = c->GetComponent<engine::ui::HorizontalLayoutGroup>();
  }
  if (engine::ui::LinearLayoutGroup* layout = _layout.Get()) {
    layout->childAlignment = engine::ui::TextAnchor::MIDDLE_CENTER;
    layout->childForceExpandWidth = true;
    layout->childForceExpandHeight = true;
    // The three settings above are assigned as plain members, so the layout is marked dirty
    // explicitly.
    layout->SetLayoutDirty();
  } else {
    engine::Log::Error("SimpleScrollView '" + Name() + "': the content has no " +
                           (Vertical() ? "vertical" : "horizontal") + " layout group; cells are sized without spacing",
                       this);
  }
  // All children are detached before the listed cells are attached in list order, so children that
  // are not in _cells do not stay under the content.
  c->GetTransform().DetachChildren();
  for (const engine::Ref<SceneObject>& entry : _cells) {
    if (SceneObject* cell = entry.Get()) {
      SetCellSize(*cell, _cellSize);
      cell->GetTransform().SetParent(&c->GetTransform(), true);
    }
  }
  // Comes after the layout lookup, because the length and positions depend on its spacing and
  // padding.
  Refresh();
}

void SimpleScrollView::Refresh() {
  engine::ui::RectTransform* c = content.Get();
  if (c == nullptr) return;
  const int axis = Vertical() ? 1 : 0;
  // An empty list is sized as if it held one cell, which also keeps the count of gaps from
  // becoming negative.
  const float n = static_cast<float>(std::max(static_cast<int>(_cells.size()), 1));
  // Three cells of 100 with spacing 10 and padding 5 at both ends give 5 + 5 + 300 + 20 = 330.
  const float length = PaddingStart() + PaddingEnd() + n * _cellSize[axis] + (n - 1.0f) * Spacing();
  c->SetSizeWithCurrentAnchors(Vertical() ? engine::ui::RectAxis::VERTICAL : engine::ui::RectAxis::HORIZONTAL, length);
  // Must follow the resize, since it reads the content's new length from its rectangle.
  RefreshNormalizedPosInScroll();
}

void SimpleScrollView::RefreshNormalizedPosInScroll() {
  // With no cells the old table is kept; GoToCell cannot use it, because it also checks the index
  // against the cell list.
  if (_cells.empty()) return;
  _normalizedPosInScroll.clear();
  const engine::ui::RectTransform* c = content.Get();
  const engine::ui::RectTransform* view = viewPort.Get();
  const int axis = Vertical() ? 1 : 0;
  const float contentLength = c != nullptr ? c->GetRect().Size()[axis] : 0.0f;
  const float viewLength = view != nullptr ? view->GetRect().Size()[axis] : 0.0f;
  const float range = contentLength - viewLength;
  const float cell = _cellSize[axis];
  const float step = cell + Spacing();
  for (std::size_t i = 0; i < _cells.size(); ++i) {
    // How far the viewport's start must sit from the content's start to centre cell i.
    const float offset = PaddingStart() + cell / 2.0f + static_cast<float>(i) * step - viewLength / 2.0f;
    // A content that fits its viewport does not scroll: 0 is where the scroll area rests then.
    float value = 0.0f;
    // Horizontal positions count from the left, vertical ones from the bottom, hence the reversed
    // form. With content 330, viewport 130, cells of 100, spacing 10 and padding 5, the range is
    // 200. Cell 1 has offset 5 + 50 + 110 - 65 = 100 and gets 0.5 either way. Cell 0 has offset
    // -10, giving -0.05 horizontally or 1.05 vertically, which the clamp turns into 0 or 1.
    if (range > 0.0f) value = Vertical() ? (range - offset) / range : offset / range;
    // The ends cannot be centred; the scroll area here does not pull an over-scrolled content
    // back, so the jump stops at the end of the list instead of showing empty space.
    _normalizedPosInScroll.push_back(std::clamp(value, 0.0f, 1.0f));
  }
}

// Selecting the current cell again raises no event. The cell is not looked up in _cells, and null
// clears the selection.
void SimpleScrollView::SetCellSelected(SceneObject* cell) {
  SceneObject* previous = _cellSelected.Get();
  if (previous == cell) return;
  // Stored before the event is raised, so a listener that asks for CellSelected gets the new cell.
  _cellSelected = cell;
  onCellSelected.Invoke(previous, cell);
}

int SimpleScrollView::ContentChildrenCount() const {
  const engine::ui::RectTransform* c = content.Get();
  return c != nullptr ? c->GetTransform().ChildCount() : 0;
}

// Null is ignored, and a cell added twice is listed twice. With refresh false the content's length
// and the position table stay as they were until the next Refresh, which lets a batch be added at
// the cost of one.
void SimpleScrollView::Add(SceneObject* cell, bool refresh) {
  if (cell == nullptr) return;
  _cells.emplace_back(cell);
  SetCellSize(*cell, _cellSize);
  if (engine::ui::RectTransform* c = content.Get()) PutUnder(*cell, *c);
  if (!cell->ActiveSelf()) cell->SetActive(true);
  if (refresh) Refresh();
}

void SimpleScrollView::Add(const std::vector<SceneObject*>& cells) {
  for (SceneObject* cell : cells) Add(cell, false);
  Refresh();
}

void SimpleScrollView::Del(SceneObject* cell) {
  if (cell == nullptr) return;
  // Only the view's own cells: a wrong call must not destroy someone else's object.
  if (!TakeOut(_cells, *cell)) {
    engine::Log::Warning(
        "SimpleScrollView '" + Name() + "': '" + cell->Name() + "' is not one of its cells; left alone", this);
    return;
  }
  // The selection is cleared while the cell still exists, so listeners hear (cell, none) whether
  // or not it is destroyed next.
  if (_cellSelected.Get() == cell) SetCellSelected(nullptr);
  if (_destroyOnRemove) {
    DetachAndDestroy(*cell);
  } else {
    cell->GetTransform().SetParent(nullptr, true);
  }
  // Cells behind the removed one have moved down an index, so the length and the table are
  // computed again.
  Refresh();
}

float SimpleScrollView::GetNormalizedPosition() const {
  const engine::ui::ScrollArea* area = scrollRect.Get();
  if (area == nullptr) return 0.0f;
  return Vertical() ? area->VerticalNormalizedPosition() : area->HorizontalNormalizedPosition();
}

void SimpleScrollView::GoToCell(int cellIdx) {
  engine::ui::ScrollArea* area = scrollRect.Get();
  // The index is checked against both lists because Add without a refresh leaves the table shorter
  // than the cell list.
  if (area == nullptr || cellIdx < 0 || cellIdx >= static_cast<int>(_cells.size()) ||
      cellIdx >= static_cast<int>(_normalizedPosInScroll.size())) {
    return;
  }
  const float value = _normalizedPosInScroll[static_cast<std::size_t>(cellIdx)];
  if (Vertical()) {
    area->SetVerticalNormalizedPosition(value);
  } else {
    area->SetHorizontalNormalizedPosition(value);
  }
}

void SimpleScrollView::InitCellsOnInspector() {
  if (!IsActiveAndEnabled()) return;
  engine::ui::RectTransform* c = content.Get();
  if (c == nullptr) return;
  // Rebuilds the content's children in list order as OnFirstFrame does, but also activates each
  // cell and leaves the anchors and the layout lookup alone.
  c->GetTransform().DetachChildren();
  for (const engine::Ref<SceneObject>& entry : _cells) {
    if (SceneObject* cell = entry.Get()) {
      SetCellSize(*cell, _cellSize);
      PutUnder(*cell, *c);
      cell->SetActive(true);
    }
  }
  Refresh();
}

// The layout handle and the position table are not visited, since OnFirstFrame and Refresh derive
// them again.
void SimpleScrollView::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "scrollDirection", scrollDirection);
  engine::VisitField(v, "_cells", _cells);
  engine::VisitField(v, "viewPort", viewPort);
  engine::VisitField(v, "content", content);
  engine::VisitField(v, "_cellSize", _cellSize);
  engine::VisitField(v, "scrollRect", scrollRect);
  engine::VisitField(v, "_destroyOnRemove", _destroyOnRemove);
  engine::VisitField(v, "_cellSelected", _cellSelected);
}

}  // namespace Daruvex::UI
