/*
 * Lays cells out on a circle and moves them with two end-of-frame routines, one sliding the whole
 * content and one turning the cells by a slot. A button click goes through Switch, and a finished
 * drag through OnEndDrag to Rotate; both are ignored while either routine runs. During that time
 * Add and Remove only queue their cell, and the routine's end, or a Reset that stops it, hands the
 * queues to AddImpl and RemoveImpl. A turn moves the cells but not their list entries, so code
 * that ties an index to a slot must call RefreshCells first.
 */
#include "framework/ui/ArcView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Display.h"
#include "framework/foundation/extend/Vector2Extend.h"
#include "framework/ui/ContainerCells.h"

namespace Daruvex::UI {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

const char* ToString(ArcView::FoldDirection direction) {
  switch (direction) {
    case ArcView::FoldDirection::TO_TOP:
      return "TO_TOP";
    case ArcView::FoldDirection::TO_BOTTOM:
      return "TO_BOTTOM";
    case ArcView::FoldDirection::TO_LEFT:
      return "TO_LEFT";
    case ArcView::FoldDirection::TO_RIGHT:
      return "TO_RIGHT";
  }
  // Reached only by a value cast from outside the enum, since each enumerator returns above.
  return "?";
}

void ArcView::OnCreate() {
  // A copy listens and animates on its own.
  boundButton_ = nullptr;
  boundHotSpot_ = nullptr;
  switchRoutine_ = {};
  rotateRoutine_ = {};
  // Reset returns early on an inactive view, and a flag left true would then have no routine to
  // clear it, so clicks and drags would be ignored.
  _rotating = false;
  _switching = false;

  if (engine::ui::RectTransform* p = panel.Get()) p->SetPivot(Vector2(0.5f, 0.5f));
  if (engine::ui::RectTransform* c = content.Get()) {
    c->SetPivot(Vector2(0.5f, 0.5f));
    // The popped position: a pop returns here and a fold is offset from here. It is read once, so
    // the content must stand popped when the view is created.
    _contentInitPos = Vector2(c->GetTransform().LocalPosition());
  }
  // Each speed divides 1 to give a duration, so 0 would make it infinite and the animation would
  // never end.
  if (_rotateSpeed == 0.0f) _rotateSpeed = 1.0f;
  if (_switchSpeed == 0.0f) _switchSpeed = 1.0f;

  // The listeners hold a handle: a destroyed view is never called.
  const Ref<ArcView> self(this);
  if (engine::ui::Button* button = btnSwitch.Get()) {
    boundButton_ = button;
    clickListener_ = button->onClick.AddListener([self] {
      if (ArcView* view = self.Get()) view->Switch();
    });
  }
  if (UIDragable* spot = hotSpot.Get()) {
    boundHotSpot_ = spot;
    beginListener_ = spot->onDragBegin.AddListener([self](Vector2 pos) {
      if (ArcView* view = self.Get()) view->OnBeginDrag(pos);
    });
    endListener_ = spot->onDragEnd.AddListener([self](SceneObject* over, Vector2 pos) {
      if (ArcView* view = self.Get()) view->OnEndDrag(over, pos);
    });
    // Drag positions local to the hot spot.
    spot->rect = &engine::ui::RequireRect(spot->GetSceneObject());
  }
  if (!content || !btnSwitch || !hotSpot) {
    engine::Log::Error("ArcView '" + Name() + "': needs content, btnSwitch and hotSpot; the missing parts do nothing",
                       this);
  }
  Reset();
}

void ArcView::OnDestroy() {
  // Unsubscribes from the objects recorded in OnCreate, because btnSwitch and hotSpot are public
  // and may point elsewhere by now.
  if (engine::ui::Button* button = boundButton_.Get()) button->onClick.RemoveListener(clickListener_);
  if (UIDragable* spot = boundHotSpot_.Get()) {
    spot->onDragBegin.RemoveListener(beginListener_);
    spot->onDragEnd.RemoveListener(endListener_);
  }
  boundButton_ = nullptr;
  boundHotSpot_ = nullptr;
}

// ---- Slots ---------------------------------------------------------------------------------

Vector2 ArcView::GetCellInitPos(int idx) const {
  // About the content's own origin: the cells live under the content, so its position must not
  // be added again (a cell added while folded would land a fold's distance off the circle).
  return Extend::Vector2Extend::Rotate(Vector2(_axisRadius, 0.0f),
                                       static_cast<float>(idx) * _cellSpaceDegree + _axisOffsetDegree);
}

// The longer side of the largest live cell, or 0 when there is none. GetSwitchMoveDest adds it to
// the radius so that a fold also carries the outermost cell past the edge.
float ArcView::GetMaxCellSize() const {
  float size = 0.0f;
  for (const Ref<SceneObject>& cell : cells) {
    if (const SceneObject* c = cell.Get()) {
      if (const auto* r = c->GetComponent<engine::ui::RectTransform>()) {
        const engine::Rect rect = r->GetRect();
        size = std::max(size, std::max(rect.width, rect.height));
      }
    }
  }
  return size;
}

void ArcView::Reset() {
  engine::ui::RectTransform* c = content.Get();
  if (!IsActiveAndEnabled() || c == nullptr) return;
  // Nothing animates after a reset: a routine left running would go on moving cells that are
  // now on their slots.
  const bool wasAnimating = Animating();
  if (rotateRoutine_) StopRoutine(rotateRoutine_);
  if (switchRoutine_) StopRoutine(switchRoutine_);
  rotateRoutine_ = {};
  switchRoutine_ = {};
  _rotating = false;
  _switching = false;
  // A finished rotation's shift goes into the list first, so each cell keeps the slot it has
  // turned to and the list order stays the slot order.
  RefreshCells();
  engine::Transform& parent = c->GetTransform();
  // Every child leaves the content and just the listed live cells come back, so a child outside
  // the list stays detached.
  parent.DetachChildren();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    SceneObject* cell = cells[i].Get();
    if (cell == nullptr) continue;
    cell->GetTransform().SetParent(&parent, true);
    // With the default offset and step, index 2 gives 2 * 45 - 90 = 0 degrees, the point (185, 0).
    cell->GetTransform().SetLocalPosition(Vector3(GetCellInitPos(static_cast<int>(i)), 0.0f));
  }
  _maxCellSize = GetMaxCellSize();
  // The stopped routine can no longer set the hot spot or empty the queues, so its closing steps
  // are done here.
  if (wasAnimating) {
    SetHotSpotActive(!_isFolded);
    HandleToAddToRemove();
  }
}

void ArcView::RefreshCells() {
  const int n = static_cast<int>(cells.size());
  // Without cells there is no slot to shift by.
  if (n > 0 && _cellIdxOffset != 0) {
    const int o = _cellIdxOffset;
    // Brings the shift into 0..n: with five cells, 7 gives 2, and -1 gives 4, which sends the cell
    // at index 0 to index 4. A negative multiple of n gives n itself, a full turn, which the next
    // test skips like 0.
    const int k = o > 0 ? o % n : n - (-o) % n;
    if (k > 0 && k < n) {
      std::vector<Ref<SceneObject>> shifted(cells.size());
      for (int i = 0; i < n; ++i) shifted[static_cast<std::size_t>((k + i) % n)] = cells[static_cast<std::size_t>(i)];
      cells = std::move(shifted);
    }
  }
  _cellIdxOffset = 0;
}

// ---- Adding and removing -------------------------------------------------------------------

void ArcView::Add(SceneObject* cell) {
  if (cell == nullptr) return;
  if (Animating()) {
    _toAdd.emplace_back(cell);
  } else {
    AddImpl(cell);
  }
}

void ArcView::Remove(SceneObject* cell) {
  if (cell == nullptr) return;
  if (Animating()) {
    _toRemove.emplace_back(cell);
  } else {
    RemoveImpl(cell);
  }
}

void ArcView::AddImpl(SceneObject* cell) {
  if (cell == nullptr) return;  // gone while it waited
  // The pending shift has to be applied with the old count; after the append it would wrap over
  // one cell more and the indices would no longer match the slots.
  RefreshCells();
  cells.emplace_back(cell);
  if (engine::ui::RectTransform* c = content.Get()) {
    cell->GetTransform().SetParent(&c->GetTransform(), true);
    cell->GetTransform().SetLocalPosition(Vector3(GetCellInitPos(static_cast<int>(cells.size()) - 1), 0.0f));
  }
  _maxCellSize = GetMaxCellSize();
}

void ArcView::RemoveImpl(SceneObject* cell) {
  RefreshCells();
  const auto at = std::find(cells.begin(), cells.end(), Ref<SceneObject>(cell));
  // An unlisted cell is left alone, neither detached nor destroyed.
  if (at == cells.end()) return;
  const std::size_t idx = static_cast<std::size_t>(at - cells.begin());
  // The later cells close the gap, each onto its predecessor's place, from the last backwards.
  auto placeOf = [&](std::size_t i) {
    // A dead entry has no transform to read, so its slot is computed instead.
    if (const SceneObject* c = cells[i].Get()) return Vector2(c->GetTransform().LocalPosition());
    return GetCellInitPos(static_cast<int>(i));
  };
  // Going backwards, each cell reads its predecessor's position before that one moves. With A, B,
  // C, D and B removed, D takes C's place and then C takes B's; forwards, D would read the place C
  // had just moved to and both would land on B's.
  for (std::size_t j = cells.size() - 1; j > idx; --j) {
    if (SceneObject* c = cells[j].Get()) c->GetTransform().SetLocalPosition(Vector3(placeOf(j - 1), 0.0f));
  }
  cells.erase(at);
  if (_destroyOnRemove) {
    DetachAndDestroy(*cell);
  } else {
    cell->GetTransform().SetParent(nullptr, true);
  }
  _maxCellSize = GetMaxCellSize();
}

void ArcView::HandleToAddToRemove() {
  // The queues are swapped for empty ones first, so the loops run on local lists that a nested Add
  // or Remove cannot change.
  const std::vector<Ref<SceneObject>> adds = std::exchange(_toAdd, {});
  const std::vector<Ref<SceneObject>> removes = std::exchange(_toRemove, {});
  // Adds run first, so a cell added and then removed during one animation is already listed when
  // RemoveImpl looks for it.
  for (const Ref<SceneObject>& cell : adds) AddImpl(cell.Get());
  for (const Ref<SceneObject>& cell : removes) {
    if (SceneObject* c = cell.Get()) RemoveImpl(c);
  }
}

// ---- Fold and pop --------------------------------------------------------------------------

void ArcView::SetHotSpotActive(bool active) {
  if (UIDragable* spot = hotSpot.Get()) spot->GetSceneObject().SetActive(active);
}

void ArcView::Switch() {
  if (Animating()) return;
  // Flipped before the routine starts, because GetSwitchMoveDest reads it to choose the
  // destination.
  _isFolded = !_isFolded;
  if (_isFolded) {
    Fold();
  } else {
    Pop();
  }
}

void ArcView::Fold() {
  SetHotSpotActive(false);
  switchRoutine_ = StartRoutine(SwitchMoveImpl());
}

// The hot spot stays off during the slide; SwitchMoveImpl turns it on at the end.
void ArcView::Pop() { switchRoutine_ = StartRoutine(SwitchMoveImpl()); }

Vector2 ArcView::GetSwitchMoveDest() {
  const engine::ui::RectTransform* c = content.Get();
  if (!_isFolded || c == nullptr) return _contentInitPos;
  // The content's world position is measured against the screen size, so the two must share a
  // unit. For TO_LEFT with the content at x 300, radius 185 and a largest cell of 60, reach is 245
  // and the fold distance 545.
  const Vector3 p = c->GetTransform().Position();
  const float reach = _axisRadius + _maxCellSize;
  const auto width = static_cast<float>(engine::Screen::Width());
  const auto height = static_cast<float>(engine::Screen::Height());
  Vector2 dest = _contentInitPos;
  switch (foldDir) {
    case FoldDirection::TO_TOP:
      _foldDistance = reach + (height - p.y);
      dest.y += _foldDistance;
      break;
    case FoldDirection::TO_BOTTOM:
      _foldDistance = reach + p.y;
      dest.y -= _foldDistance;
      break;
    case FoldDirection::TO_LEFT:
      _foldDistance = reach + p.x;
      dest.x -= _foldDistance;
      break;
    case FoldDirection::TO_RIGHT:
      _foldDistance = reach + (width - p.x);
      dest.x += _foldDistance;
      break;
  }
  return dest;
}

void ArcView::FoldNow() {
  if (Animating() || _isFolded) return;
  // Must come before GetSwitchMoveDest, which answers with the popped position while this is
  // false.
  _isFolded = true;
  SetHotSpotActive(false);
  if (engine::ui::RectTransform* c = content.Get())
    c->GetTransform().SetLocalPosition(Vector3(GetSwitchMoveDest(), 0.0f));
}

void ArcView::PopNow() {
  if (Animating() || !_isFolded) return;
  _isFolded = false;
  SetHotSpotActive(true);
  if (engine::ui::RectTransform* c = content.Get()) c->GetTransform().SetLocalPosition(Vector3(_contentInitPos, 0.0f));
}

engine::Routine ArcView::SwitchMoveImpl() {
  _switching = true;
  const Vector3 dest(GetSwitchMoveDest(), 0.0f);
  const float total = 1.0f / _switchSpeed;
  float elapsed = 0.0f;
  // Waiting once before the loop keeps the routine from ending inside StartRoutine, so the handle
  // is stored before the end of the routine clears it.
  co_await engine::EndOfFrame{};
  for (;;) {
    elapsed += GetWorld().GetClock().UnscaledDeltaTime();
    // The negated test also leaves the loop when the duration is not a number.
    if (!(elapsed < total)) break;
    // From where the content is now: the slide slows as it nears the destination.
    if (engine::ui::RectTransform* c = content.Get()) {
      engine::Transform& t = c->GetTransform();
      t.SetLocalPosition(engine::Lerp(t.LocalPosition(), dest, std::min(elapsed / total, 1.0f)));
    }
    co_await engine::EndOfFrame{};
  }
  _switching = false;
  switchRoutine_ = {};
  if (!_isFolded) SetHotSpotActive(true);
  HandleToAddToRemove();
}

// ---- Rotation ------------------------------------------------------------------------------

void ArcView::OnBeginDrag(Vector2 pos) { _pointerPos = pos; }

// The length of the drag does not matter: each accepted one turns the cells by a single slot.
void ArcView::OnEndDrag(SceneObject*, Vector2 pos) { Rotate(pos); }

void ArcView::Rotate(Vector2 pointerPosOnEndDrag) {
  if (Animating()) return;
  rotateRoutine_ = StartRoutine(RotateMoveImpl(_pointerPos, pointerPosOnEndDrag));
}

engine::Routine ArcView::RotateMoveImpl(Vector2 pointerPosStart, Vector2 pointerPosEnd) {
  _rotating = true;
  const float total = 1.0f / _rotateSpeed;
  // For TO_LEFT a drag from y 200 to y 120 is backward; equal coordinates count as forward.
  bool backward = false;
  switch (foldDir) {
    case FoldDirection::TO_TOP:
      backward = pointerPosEnd.x < pointerPosStart.x;
      break;
    case FoldDirection::TO_BOTTOM:
      backward = pointerPosStart.x < pointerPosEnd.x;
      break;
    case FoldDirection::TO_LEFT:
      backward = pointerPosEnd.y < pointerPosStart.y;
      break;
    case FoldDirection::TO_RIGHT:
      backward = pointerPosStart.y < pointerPosEnd.y;
      break;
  }
  // Counted before the cells move, so a Reset in mid-turn puts them on the slots they were heading
  // for. Turns add up here until RefreshCells applies them.
  _cellIdxOffset += backward ? -1 : 1;

  // Each cell heads for its neighbour's place as it is now; the cells are held by handle, so
  // one destroyed meanwhile is skipped.
  const std::size_t n = cells.size();
  auto placeOf = [&](std::size_t i) {
    if (const SceneObject* c = cells[i].Get()) return Vector2(c->GetTransform().LocalPosition());
    return GetCellInitPos(static_cast<int>(i));
  };
  moves_.clear();
  for (std::size_t i = 0; i < n; ++i) {
    // List neighbours stay neighbours on the arc however often the cells have turned, so no
    // RefreshCells is needed first. Forward with four cells, index 3 heads for the place of index
    // 0. An empty list never gets here, so n is not 0 in the remainder.
    const std::size_t from = backward ? (i == 0 ? n - 1 : i - 1) : (i + 1) % n;
    SceneObject* cell = cells[i].Get();
    // Targets are stored as values before any cell moves; reading a neighbour during the animation
    // would chase a moving point.
    moves_.push_back(CellMove{cell != nullptr ? &cell->GetTransform() : nullptr, Vector3(placeOf(from), 0.0f)});
  }
  co_await engine::EndOfFrame{};

  float elapsed = 0.0f;
  for (;;) {
    elapsed += GetWorld().GetClock().UnscaledDeltaTime();
    if (!(elapsed < total)) break;
    const float t = std::min(elapsed / total, 1.0f);
    // Blending angle and length keeps the cells on the arc.
    for (const CellMove& move : moves_) {
      if (engine::Transform* tr = move.cell.Get())
        tr->SetLocalPosition(engine::Slerp(tr->LocalPosition(), move.target, t));
    }
    co_await engine::EndOfFrame{};
  }
  _rotating = false;
  rotateRoutine_ = {};
  HandleToAddToRemove();
}

// Only the set-up fields are visited; the fold state, the pending shift and the queues are not.
void ArcView::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "panel", panel);
  engine::VisitField(v, "content", content);
  engine::VisitField(v, "hotSpot", hotSpot);
  engine::VisitField(v, "btnSwitch", btnSwitch);
  engine::VisitField(v, "cells", cells);
  engine::VisitField(v, "foldDir", foldDir);
  engine::VisitField(v, "_axisRadius", _axisRadius);
  engine::VisitField(v, "_axisOffsetDegree", _axisOffsetDegree);
  engine::VisitField(v, "_cellSpaceDegree", _cellSpaceDegree);
  engine::VisitField(v, "_switchSpeed", _switchSpeed);
  engine::VisitField(v, "_rotateSpeed", _rotateSpeed);
  engine::VisitField(v, "_destroyOnRemove", _destroyOnRemove);
}

}  // namespace Daruvex::UI
