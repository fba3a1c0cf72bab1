/*
 * Runs the book from start-up to the end of each turn. OnFirstFrame checks the parts, works out
 * the book-space points and radii and sets ready_, without which no turn begins. BeginTurn starts
 * a turn for a hot spot, a direct call or StartAutoFlip; OnFrame then moves the follow point _f,
 * and LayOutSheet derives corner, fold and parenting from it. ReleasePage picks the outcome and
 * starts a stepped routine that ends in OnPageFlipped or OnPageRestored. _pageFlipping spans the
 * whole turn and keeps a second one out.
 */
#include "framework/ui/FlipPage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Plane.h"
#include "engine/math/ScalarMath.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventTrigger.h"

namespace Daruvex::UI {

using engine::Vector2;
using engine::Vector3;
using engine::ui::Image;
using engine::ui::PointerEvent;
using engine::ui::PointerEventKind;

const char* ToString(FlipMode mode) {
  switch (mode) {
    case FlipMode::RightToLeft:
      return "RightToLeft";
    case FlipMode::LeftToRight:
      return "LeftToRight";
  }
  // Reached only by a value outside the enum, such as one cast from an int.
  return "?";
}

namespace {

// Where the pointer is now: the first finger, else the mouse.
Vector2 PointerPosition() {
  if (engine::Input::TouchCount() > 0) return engine::Input::GetTouch(0).position;
  return engine::Input::MousePosition();
}

// Drops z, so depth has no part in the radii or in the release rule.
float Distance2D(const Vector3& a, const Vector3& b) { return engine::Distance(Vector2(a), Vector2(b)); }

// A world rotation of `degrees` about z.
void SetRotationZ(engine::Transform& t, float degrees) { t.SetEulerAngles(Vector3(0.0f, 0.0f, degrees)); }

void SetActive(const engine::Ref<Image>& image, bool active) {
  if (Image* i = image.Get()) i->GetSceneObject().SetActive(active);
}

// Reuses a trigger that is already on the object, so entries made there by others stay in place.
engine::ui::EventTrigger& TriggerOf(engine::SceneObject& object) {
  if (auto* t = object.GetComponent<engine::ui::EventTrigger>()) return *t;
  return object.AddComponent<engine::ui::EventTrigger>();
}

}  // namespace

// ---- Checks and small helpers --------------------------------------------------------------

bool FlipPage::CheckPapers() const { return !papers.empty() && papers.size() % 2 == 0; }

// Spreads count from 0: with 6 papers, 0 to 2 are valid. An empty or odd list makes every number
// invalid.
bool FlipPage::CheckPageNumber(int n) const {
  return CheckPapers() && n >= 0 && n < static_cast<int>(papers.size() / 2);
}

// An empty list gives -1 here, so spread 0 does not count as last; CanTurn is what refuses the
// turn in that case.
bool FlipPage::IsLastPage() const { return _curPage == static_cast<int>(papers.size() / 2) - 1; }

float FlipPage::Height() const {
  const engine::ui::RectTransform* panel = bookPanel.Get();
  return panel != nullptr ? panel->GetRect().height : 0.0f;
}

bool FlipPage::CanTurn() const {
  // A part destroyed after start-up, or a spread set out of range, stops turns rather than
  // reaching past the paper list.
  return ready_ && CheckPageNumber(_curPage) && bookPanel && clippingPlane && nextPageClip && leftOnFlip &&
         rightOnFlip && left && right;
}

// The null result lets Reset ask for papers 0 and 1 of an empty list.
engine::Sprite* FlipPage::Paper(int i) const {
  if (i < 0 || i >= static_cast<int>(papers.size())) return nullptr;
  return papers[static_cast<std::size_t>(i)].Get();
}

// Does not check bookPanel. It is reached through LayOutSheet, whose callers have all passed
// CanTurn first.
Vector3 FlipPage::ToWorld(const Vector3& bookPoint) const {
  return bookPanel->GetTransform().TransformPoint(bookPoint);
}

// The `true` keeps the image where it stands in the world while its parent changes.
void FlipPage::PutUnderBook(Image* image) const {
  engine::ui::RectTransform* panel = bookPanel.Get();
  if (image != nullptr && panel != nullptr) image->GetTransform().SetParent(&panel->GetTransform(), true);
}

void FlipPage::ReturnPagesToBook() const {
  PutUnderBook(left.Get());
  PutUnderBook(leftOnFlip.Get());
  PutUnderBook(rightOnFlip.Get());
  PutUnderBook(right.Get());
}

// ---- Start-up ------------------------------------------------------------------------------

void FlipPage::OnCreate() {
  // A copy starts at rest: the original's routine and turn are not its own.
  _currentRoutine = {};
  _pageFlipping = false;
  _isAutoFlipping = false;
  _autoFlipReleased = true;
  releasing_ = false;
  // Stays false until OnFirstFrame has found every part, so turns asked for earlier are refused by
  // CanTurn.
  ready_ = false;
}

// Either early return leaves ready_ false. Turns are then refused, while TurnToPage still works
// with a valid paper list, as it moves no sheet.
void FlipPage::OnFirstFrame() {
  if (!CheckPapers()) {
    engine::Log::Warning("papers count must be greater than zero, and an even number.", this);
    return;
  }
  if (!bookPanel || !clippingPlane || !nextPageClip || !leftOnFlip || !rightOnFlip || !left || !right) {
    engine::Log::Error("FlipPage '" + Name() +
                           "': needs bookPanel, left, right, leftOnFlip, rightOnFlip, clippingPlane and nextPageClip; "
                           "the book does not turn",
                       this);
    return;
  }
  const engine::Rect rect = bookPanel->GetRect();
  const float width = rect.width;
  const float height = rect.height;
  SetActive(leftOnFlip, false);
  SetActive(rightOnFlip, false);

  // The upper bound cannot be negative, since CheckPapers has passed. With 8 papers a starting
  // spread of 9 becomes 3.
  _curPage = std::clamp(_curPage, 0, static_cast<int>(papers.size() / 2) - 1);
  // Raises onPageShow while ready_ is still false, so a listener cannot start a turn from this
  // first call.
  UpdatePage();

  auto save = [](const engine::Ref<Image>& image, Vector2& position, engine::Quaternion& rotation) {
    const engine::Transform& t = image->GetTransform();
    position = Vector2(t.Position());
    rotation = t.Rotation();
  };
  // These world poses are what Reset puts back, so they must be read before any turn moves the
  // parts.
  save(clippingPlane, _oriPosClippingPlane, _oriRotClippingPlane);
  save(nextPageClip, _oriPosNextPageClip, _oriRotNextPageClip);
  save(leftOnFlip, _oriPosLeftOnFlip, _oriRotLeftOnFlip);
  save(rightOnFlip, _oriPosRightOnFlip, _oriRotRightOnFlip);

  // Spine bottom, right and left outer corners, and spine top, measured from the panel's centre.
  // For a 601 x 400 panel they are (0, -200), (300.5, -200), (-300.5, -200) and (0, 200), and
  // _radius1 is 300.5.
  _sb = Vector3(0.0f, -height / 2.0f, 0.0f);
  _ebr = Vector3(width / 2.0f, -height / 2.0f, 0.0f);
  _ebl = Vector3(-width / 2.0f, -height / 2.0f, 0.0f);
  _st = Vector3(0.0f, height / 2.0f, 0.0f);
  _radius1 = Distance2D(_sb, _ebr);
  // Half a unit less than half the width. On the 601 x 400 panel w is 300 and _radius2 is 500,
  // while a resting corner lies about 500.3 from the spine top. Calc_C_Position therefore pulls
  // even a resting corner slightly inward, off the point where the fold would have no direction.
  const float w = (width - 1.0f) / 2.0f;
  _radius2 = std::sqrt(w * w + height * height);

  // The shadow reaches from the fold over the whole sheet; its pivot sits on the fold.
  const Vector2 shadowSize(w, w / 2.0f + _radius2);
  // The pivot sits w / 2 above the shadow's lower end. With w = 300 and _radius2 = 500 the shadow
  // is 650 high and the pivot is at 150 / 650, about 0.23.
  const float shadowPivotY = (w / 2.0f) / (w / 2.0f + _radius2);
  auto setSize = [](engine::ui::RectTransform& r, const Vector2& size) {
    r.SetSizeWithCurrentAnchors(engine::ui::RectAxis::HORIZONTAL, size.x);
    r.SetSizeWithCurrentAnchors(engine::ui::RectAxis::VERTICAL, size.y);
  };
  // Both shadows are optional. The forward one has its pivot on its right edge, the backward one
  // on its left, so each extends from the fold to its own side.
  if (Image* s = shadow.Get()) {
    setSize(s->GetRectTransform(), shadowSize);
    s->GetRectTransform().SetPivot(Vector2(1.0f, shadowPivotY));
  }
  if (Image* s = shadowLTR.Get()) {
    setSize(s->GetRectTransform(), shadowSize);
    s->GetRectTransform().SetPivot(Vector2(0.0f, shadowPivotY));
  }
  // The masks are larger than a page so that they still cover it when tilted. For w = 300 and
  // height 400 they measure 600 x 1000 and 300 x 580.
  setSize(clippingPlane->GetRectTransform(), Vector2(2.0f * w, 2.0f * w + height));
  setSize(nextPageClip->GetRectTransform(), Vector2(w, 0.6f * w + height));

  ready_ = true;
  // Called once, at the end of a successful start-up; another call would add the listeners a
  // second time and run each handler twice.
  ListenToHotSpots();
}

void FlipPage::ListenToHotSpots() {
  // The listeners hold a handle: a destroyed book is never called.
  const engine::Ref<FlipPage> self(this);
  const std::function<void(PointerEvent&)> release = [self](PointerEvent&) {
    if (FlipPage* book = self.Get()) book->OnHotSpotDragEnd();
  };
  auto listen = [&](const engine::Ref<Image>& hotSpot, std::function<void(PointerEvent&)> begin) {
    Image* spot = hotSpot.Get();
    // A book without hot spots is valid: it can still be turned by direct calls and automatic
    // turns.
    if (spot == nullptr) return;
    engine::ui::EventTrigger& trigger = TriggerOf(spot->GetSceneObject());
    trigger.AddListener(PointerEventKind::BEGIN_DRAG, std::move(begin));
    // Begin and end drag go only to the object that takes the drag itself.
    trigger.Get(PointerEventKind::DRAG);
    trigger.AddListener(PointerEventKind::END_DRAG, release);
  };
  listen(leftHotSpot, [self](PointerEvent&) {
    if (FlipPage* book = self.Get()) book->OnMouseDragLeftPage();
  });
  listen(rightHotSpot, [self](PointerEvent&) {
    if (FlipPage* book = self.Get()) book->OnMouseDragRightPage();
  });
}

// ---- Spreads -------------------------------------------------------------------------------

void FlipPage::UpdatePage() {
  if (!CheckPageNumber(_curPage)) {
    engine::Log::Warning("FlipPage '" + Name() + "': spread " + std::to_string(_curPage) + " is not in the book (" +
                             std::to_string(papers.size() / 2) + " spreads); nothing shown",
                         this);
    return;
  }
  if (Image* l = left.Get()) l->SetSprite(Paper(2 * _curPage));
  if (Image* r = right.Get()) r->SetSprite(Paper(CurPaper()));
  onPageShow.Invoke(_curPage, left.Get(), right.Get());
}

// Refused during a turn because OnPageFlipped steps _curPage by one from its value at that time; a
// jump in between would end on the wrong spread.
bool FlipPage::TurnToPage(int pageNumber) {
  if (!CheckPapers() || !CheckPageNumber(pageNumber) || _pageFlipping) return false;
  _curPage = pageNumber;
  UpdatePage();
  return true;
}

// _curPage still names the old spread here. Forward from spread 2, the four images take papers 4,
// 5, 6 and 7; backward they take 2, 3, 4 and 5. The middle two are the faces of the turning sheet,
// the outer two the pages lying flat. BeginTurn and its callers keep the indices inside the list.
void FlipPage::UpdatePagesOnFlip() {
  const int p = _curPage;
  const bool forward = _mode == FlipMode::RightToLeft;
  left->SetSprite(Paper(forward ? 2 * p : 2 * p - 2));
  leftOnFlip->SetSprite(Paper(forward ? 2 * p + 1 : 2 * p - 1));
  rightOnFlip->SetSprite(Paper(forward ? 2 * p + 2 : 2 * p));
  right->SetSprite(Paper(forward ? 2 * p + 3 : 2 * p + 1));
}

// ---- Geometry ------------------------------------------------------------------------------

Vector3 FlipPage::Calc_C_Position(const Vector3& followLocation) {
  // Keeps the unbounded point: the next frame's easing starts from _f, while the sheet is drawn at
  // the bounded result.
  _f = followLocation;
  const Vector2 sb(_sb);
  const Vector2 st(_st);
  Vector2 c(followLocation);
  // A sheet held at the spine cannot reach further than its width...
  if (!(engine::Distance(c, sb) < _radius1)) c = sb + engine::Normalized(c - sb) * _radius1;
  // ...nor, held at the top of the spine, further than its diagonal.
  if (engine::Distance(c, st) > _radius2) c = st + engine::Normalized(c - st) * _radius2;
  // The second bound runs last and has the final word; it moves the point toward the spine top.
  return Vector3(c, 0.0f);
}

float FlipPage::normalizeT1X(float t1x, const Vector3& bookCorner) const {
  // The fold never crosses the spine.
  if (bookCorner.x < _sb.x && _sb.x < t1x) return _sb.x;
  if (t1x < _sb.x && _sb.x < bookCorner.x) return _sb.x;
  return t1x;
}

float FlipPage::Calc_T0_T1_Angle(const Vector3& c, const Vector3& bookCorner, Vector3& t1) const {
  // The midpoint between the lifted corner and its resting place always lies on the fold. With the
  // corner resting at (300, -200) and c at (100, -100), t0 is (200, -150), dx is 100 and dy is
  // -50.
  const Vector3 t0 = (c + bookCorner) / 2.0f;
  const float dy = bookCorner.y - t0.y;
  const float dx = bookCorner.x - t0.x;
  // Where the perpendicular bisector of c and the corner meets the bottom edge.
  const float t1x = normalizeT1X(t0.x - dy * std::tan(std::atan2(dy, dx)), bookCorner);
  // In the same example t1x is 200 - 50 * 0.5 = 175, so the fold runs from (175, -200) up through
  // (200, -150), and the returned angle from t0 down to t1 is about -116.6 degrees.
  t1 = Vector3(t1x, _sb.y, 0.0f);
  return std::atan2(t1.y - t0.y, t1.x - t0.x) * engine::kRad2Deg;
}

// ---- Turning -------------------------------------------------------------------------------

FlipPage::Side FlipPage::SideOf(FlipMode mode) const {
  if (mode == FlipMode::RightToLeft)
    return Side{mode, rightOnFlip.Get(), leftOnFlip.Get(), right.Get(), left.Get(), shadow.Get(), _ebr};
  return Side{mode, leftOnFlip.Get(), rightOnFlip.Get(), left.Get(), right.Get(), shadowLTR.Get(), _ebl};
}

// CanTurn comes first because it also checks that _curPage is in range, which SetCurPage does not.
void FlipPage::DragRightPageToPoint(const Vector3& point) {
  if (!CanTurn() || IsLastPage() || _pageFlipping) return;
  BeginTurn(SideOf(FlipMode::RightToLeft), point);
}

void FlipPage::DragLeftPageToPoint(const Vector3& point) {
  if (!CanTurn() || IsFirstPage() || _pageFlipping) return;
  BeginTurn(SideOf(FlipMode::LeftToRight), point);
}

void FlipPage::BeginTurn(const Side& side, const Vector3& point) {
  const bool forward = side.mode == FlipMode::RightToLeft;
  _pageFlipping = true;
  releasing_ = false;
  // Must be set before UpdatePagesOnFlip, which picks the papers by _mode.
  _mode = side.mode;
  _f = point;
  // The nextPageClip pivot lies on the edge that follows the fold, so that the mask extends away
  // from it toward the uncovered page; the clippingPlane pivot takes the opposite edge.
  nextPageClip->GetRectTransform().SetPivot(Vector2(forward ? 0.0f : 1.0f, 0.12f));
  clippingPlane->GetRectTransform().SetPivot(Vector2(forward ? 1.0f : 0.0f, 0.35f));
  // Both faces start where the page that is lifted lies, the front one beneath the back.
  const Vector3 rest = side.beneath->GetTransform().Position();
  // leftOnFlip needs its lower left corner as pivot when it lies flat as the front of a forward
  // sheet, but its lower right corner when it hangs from the lifted corner as the back of a
  // backward one.
  leftOnFlip->GetRectTransform().SetPivot(Vector2(forward ? 0.0f : 1.0f, 0.0f));
  for (Image* face : {side.front, side.back}) {
    face->GetSceneObject().SetActive(true);
    face->GetTransform().SetPosition(rest);
    face->GetTransform().SetRotation(engine::QuaternionIdentity());
  }
  side.front->GetTransform().SetAsFirstSibling();
  // Moved to the first place after the front face, so the page that stays ends up beneath it if
  // they share a parent.
  side.stays->GetTransform().SetAsFirstSibling();
  UpdatePagesOnFlip();
  if (enableShadowEffect && side.shadow != nullptr) side.shadow->GetSceneObject().SetActive(true);
  // Lays the sheet out at once, so that no frame shows the faces activated but not yet folded.
  LayOutSheet(side, _f);
}

void FlipPage::UpdateFlipRight2LeftToPoint(const Vector3& followLocation) {
  if (CanTurn()) LayOutSheet(SideOf(FlipMode::RightToLeft), followLocation);
}

void FlipPage::UpdateFlipLeft2RightToPoint(const Vector3& followLocation) {
  if (CanTurn()) LayOutSheet(SideOf(FlipMode::LeftToRight), followLocation);
}

// Places everything for one follow point. Pages are taken off the masks first, the masks are
// moved, and the pages are put back under them with their world poses kept. Moving a mask with its
// page still attached would drag along a page that has to lie still.
void FlipPage::LayOutSheet(const Side& side, const Vector3& followLocation) {
  const bool forward = side.mode == FlipMode::RightToLeft;
  _mode = side.mode;
  _f = followLocation;
  engine::Transform& book = bookPanel->GetTransform();
  engine::Transform& clip = clippingPlane->GetTransform();
  engine::Transform& next = nextPageClip->GetTransform();
  engine::Transform& back = side.back->GetTransform();
  if (side.shadow != nullptr) {
    side.shadow->GetTransform().SetParent(&clip, true);
    // With its pivot on the mask's pivot, the shadow takes on the position and tilt of the fold
    // when the mask moves below.
    side.shadow->GetTransform().SetLocalPosition(Vector3(0.0f));
    side.shadow->GetTransform().SetLocalRotation(engine::QuaternionIdentity());
  }
  back.SetParent(&clip, true);
  side.front->GetTransform().SetParent(&book, true);
  // The uncovered page may still hang under nextPageClip from the previous layout, so it is
  // detached before that mask moves.
  side.beneath->GetTransform().SetParent(&book, true);

  _c = Calc_C_Position(followLocation);
  Vector3 t1;
  const float angle = Calc_T0_T1_Angle(_c, side.corner, t1);
  // The masks turn with the fold; their pivots keep the clipping plane on the corner's side.
  float maskAngle = 0.0f;
  if (forward) {
    // Converts the fold's direction into a tilt from upright. An angle of -116.6 gives -26.6, a
    // fold leaning right. With the corner dragged below the bottom edge the angle turns positive:
    // 116.6 becomes -63.4 and then 26.6, leaning left, without turning the mask upside down.
    maskAngle = (angle >= -90.0f ? angle - 180.0f : angle) + 90.0f;
    clippingPlane->GetRectTransform().SetPivot(Vector2(1.0f, 0.35f));
  } else {
    // The mirrored case: an angle of -63.4 becomes 116.6 and then 26.6.
    maskAngle = (angle < 0.0f ? angle + 180.0f : angle) - 90.0f;
  }
  SetRotationZ(clip, maskAngle);
  clip.SetPosition(ToWorld(t1));
  // The back hangs from the corner, its lower edge running to where the fold meets the bottom.
  back.SetPosition(ToWorld(_c));
  // For c = (100, -100) and t1 = (175, -200) the lower edge points at about -53.1 degrees and
  // covers 125 units, as much as from t1 to the resting corner at (300, -200). A backward sheet
  // hangs from its lower right corner, so its edge runs the other way and needs the half turn.
  SetRotationZ(back, std::atan2(t1.y - _c.y, t1.x - _c.x) * engine::kRad2Deg - (forward ? 0.0f : 180.0f));
  SetRotationZ(next, maskAngle);
  next.SetPosition(ToWorld(t1));

  // Only now that both masks are in place are the flat pages put under them, to be clipped without
  // being moved.
  side.beneath->GetTransform().SetParent(&next, true);
  side.front->GetTransform().SetParent(&clip, true);
  side.front->GetTransform().SetAsFirstSibling();
  // Goes under the back face last, keeping the pose it got from the mask, so it lies over the
  // sheet along the fold.
  if (side.shadow != nullptr) side.shadow->GetTransform().SetParent(&back, true);
}

void FlipPage::LayOut(const Vector3& followLocation) {
  if (_mode == FlipMode::RightToLeft) {
    UpdateFlipRight2LeftToPoint(followLocation);
  } else {
    UpdateFlipLeft2RightToPoint(followLocation);
  }
}

void FlipPage::UpdateFlipping(const Vector3& target) {
  // Eases toward the target: at 0.02 s a frame _f covers a fifth of the gap, so 100 units shrink
  // to 80, then 64.
  _f = engine::Lerp(_f, target, kFollowRate * GetWorld().GetClock().DeltaTime());
  LayOut(_f);
}

// ---- Pointer -------------------------------------------------------------------------------

Vector3 FlipPage::transformPointMousePosition(const Vector2& mouseScreenPos) const {
  // Screen coordinates serve as world coordinates unless a branch below replaces them, which is
  // also what happens when the camera it needs is missing.
  Vector3 world(mouseScreenPos, 0.0f);
  if (const engine::ui::Canvas* c = canvas.Get()) {
    if (c->renderMode == engine::ui::RenderMode::SCREEN_SPACE_CAMERA) {
      if (const engine::Camera* camera = c->worldCamera.Get()) {
        // The canvas's plane distance is the depth at which the screen point is projected into the
        // world.
        world = camera->ScreenToWorldPoint(Vector3(mouseScreenPos, c->planeDistance));
      }
    } else if (c->renderMode == engine::ui::RenderMode::WORLD_SPACE) {
      if (const engine::Camera* camera = engine::Camera::Main()) {
        const engine::Ray ray = camera->ScreenPointToRay(PointerPosition());
        const engine::Transform& self = GetTransform();
        const engine::Plane plane(self.TransformPoint(_ebr), self.TransformPoint(_ebl), self.TransformPoint(_st));
        world = ray.GetPoint(plane.SignedRayDistance(ray));
      }
    }
  }
  const engine::ui::RectTransform* panel = bookPanel.Get();
  const Vector3 local = panel != nullptr ? panel->GetTransform().InverseTransformPoint(world) : world;
  // z is dropped because all the fold geometry works in the plane of the book.
  return Vector3(local.x, local.y, 0.0f);
}

void FlipPage::OnMouseDragLeftPage() {
  if (interactable) DragLeftPageToPoint(transformPointMousePosition(PointerPosition()));
}

void FlipPage::OnMouseDragRightPage() {
  if (interactable) DragRightPageToPoint(transformPointMousePosition(PointerPosition()));
}

// Does nothing while `interactable` is off, even for a turn in progress, unlike OnHotSpotDragEnd.
void FlipPage::OnMouseRelease() {
  if (interactable) ReleasePage();
}

void FlipPage::OnHotSpotDragEnd() {
  // A dragged turn is released even when `interactable` was cleared during the drag: otherwise
  // the book would stay turning and refuse every turn after it.
  if (interactable || (_pageFlipping && !_isAutoFlipping)) ReleasePage();
}

// ---- Release -------------------------------------------------------------------------------

void FlipPage::ReleasePage() {
  if (!_pageFlipping) return;
  // Measured from the bounded corner _c, the one on screen, not from _f. With outer corners at x =
  // 300 and -300, y = -200, a forward turn let go at (50, -150) is about 255 from the right and
  // 354 from the left, so it falls back.
  const float toLeft = Distance2D(_c, _ebl);
  const float toRight = Distance2D(_c, _ebr);
  const bool fallBack = _mode == FlipMode::RightToLeft ? toRight < toLeft : toLeft < toRight;
  if (fallBack) {
    TweenBack();
  } else {
    TweenForward();
  }
}

void FlipPage::TweenBack() {
  const bool forward = _mode == FlipMode::RightToLeft;
  StartReleaseTween(forward ? _ebr : _ebl, false);
}

void FlipPage::TweenForward() {
  const bool forward = _mode == FlipMode::RightToLeft;
  StartReleaseTween(forward ? _ebl : _ebr, true);
}

void FlipPage::StartReleaseTween(const Vector3& to, bool completes) {
  // One release per turn: a second one (a stray drag ending on a hot spot, the end of an
  // automatic turn) would finish the turn twice.
  if (!_pageFlipping || releasing_) return;
  // Set before the routine starts and cleared by whichever finish runs or by Reset, so that the
  // next turn can be released again.
  releasing_ = true;
  const engine::Ref<FlipPage> self(this);
  _currentRoutine = StartRoutine(TweenTo(to, kReleaseTween, [self, completes] {
    FlipPage* book = self.Get();
    if (book == nullptr) return;
    if (completes) {
      book->OnPageFlipped();
    } else {
      book->OnPageRestored();
    }
  }));
}

// The target and the callback are taken by value because the routine outlives the call that
// created it; references would dangle after the first wait.
engine::Routine FlipPage::TweenTo(Vector3 to, float duration, std::function<void()> onFinish) {
  // In single precision: 0.15f / 0.025f is 6 steps, where double arithmetic would give 5.
  const int steps = static_cast<int>(duration / kTweenStep);
  if (steps > 1) {
    // A sixth of the way for the usual 6 steps, fixed at the start and not recomputed as _f moves.
    const Vector3 displacement = (to - _f) / static_cast<float>(steps);
    // The last step is the finish, which snaps the book into its end state.
    for (int i = 0; i < steps - 1; ++i) {
      // Laying out stores the new point in _f, which is how each pass builds on the last. The
      // usual 6 steps make five layouts, each followed by a wait. If a part has gone meanwhile the
      // layouts do nothing, but the finish is still reached and clears the turn.
      LayOut(_f + displacement);
      co_await engine::WaitSeconds{kTweenStep};
    }
  }
  if (onFinish) onFinish();
}

void FlipPage::OnPageFlipped() {
  // The flags are cleared before the events are raised, so a listener of onPageFlipped can start
  // the next turn straight from its handler.
  _pageFlipping = false;
  _isAutoFlipping = false;
  releasing_ = false;
  _currentRoutine = {};
  // Must precede UpdatePage, which replaces the sprites of the turn with those of the new spread.
  _curPage += _mode == FlipMode::RightToLeft ? 1 : -1;
  ReturnPagesToBook();
  SetActive(leftOnFlip, false);
  SetActive(rightOnFlip, false);
  UpdatePage();
  SetActive(shadow, false);
  SetActive(shadowLTR, false);
  onPageFlipped.Invoke();
}

void FlipPage::OnPageRestored() {
  // _curPage has not changed, so this undoes the sprites set by UpdatePagesOnFlip. It also raises
  // onPageShow, at a time when IsPageFlipping is still true; onPageFlipped is not raised for a
  // turn that falls back.
  UpdatePage();
  if (_mode == FlipMode::LeftToRight) {
    PutUnderBook(left.Get());
    PutUnderBook(leftOnFlip.Get());
  } else {
    // The uncovered page and the back face return to the book. The front face stays under its
    // mask, hidden, and LayOutSheet gives it a new parent on the next turn.
    PutUnderBook(right.Get());
    PutUnderBook(rightOnFlip.Get());
  }
  SetActive(leftOnFlip, false);
  SetActive(rightOnFlip, false);
  // Hidden in their own right too: a shadow left on under a face would show on the next turn
  // of the other direction, which activates that face at rest.
  SetActive(shadow, false);
  SetActive(shadowLTR, false);
  _pageFlipping = false;
  _isAutoFlipping = false;
  releasing_ = false;
  _currentRoutine = {};
}

// ---- Automatic turns -----------------------------------------------------------------------

void FlipPage::AutoFlipRight(float flipTime) {
  // A flipTime of zero or less, or not a number, is refused, as OnFrame divides by it.
  // `interactable` is not consulted: it governs the pointer only.
  if (_pageFlipping || !(flipTime > 0.0f) || IsLastPage() || !CanTurn()) return;
  StartAutoFlip(SideOf(FlipMode::RightToLeft), _ebl, flipTime);
}

void FlipPage::AutoFlipLeft(float flipTime) {
  if (_pageFlipping || !(flipTime > 0.0f) || IsFirstPage() || !CanTurn()) return;
  StartAutoFlip(SideOf(FlipMode::LeftToRight), _ebr, flipTime);
}

void FlipPage::StartAutoFlip(const Side& side, const Vector3& destination, float flipTime) {
  // Arms the single release that OnFrame performs when the time is up.
  _autoFlipReleased = false;
  _isAutoFlipping = true;
  _elapseAutoFlipTime = 0.0f;
  _autoFlipTime = flipTime;
  // Corner to corner in book space, where the follow point, its bounds and the release rule are.
  _autoFlipSrcPos = side.corner;
  _autoFlipDstPos = destination;
  BeginTurn(side, _autoFlipSrcPos);
}

// ---- Every frame ---------------------------------------------------------------------------

void FlipPage::OnFrame() {
  // Searched again on each frame until a canvas is found, then kept.
  if (!canvas) canvas = GetComponentInParent<engine::ui::Canvas>();
  if (!_pageFlipping) return;
  Vector3 target;
  if (_isAutoFlipping) {
    if (_elapseAutoFlipTime < _autoFlipTime) {
      _elapseAutoFlipTime += GetWorld().GetClock().DeltaTime();
      // The path runs at constant speed, but the corner trails it. At 0.02 s a frame a flipTime of
      // 0.05 brings _f only about 0.38 of the way across before the release, so that turn falls
      // back; a longer time lets it pass the middle.
      target =
          engine::LerpUnclamped(_autoFlipSrcPos, _autoFlipDstPos, std::min(1.0f, _elapseAutoFlipTime / _autoFlipTime));
    } else {
      // Later frames come here again while the release tween runs; the flag keeps them from asking
      // for another release.
      if (!_autoFlipReleased) {
        _autoFlipReleased = true;
        ReleasePage();
      }
      return;
    }
  } else if (interactable) {
    target = transformPointMousePosition(PointerPosition());
  } else {
    // With `interactable` off a dragged sheet holds still until its drag ends.
    return;
  }
  UpdateFlipping(target);
}

// ---- Reset ---------------------------------------------------------------------------------

void FlipPage::Reset() {
  if (_currentRoutine) StopRoutine(_currentRoutine);
  _currentRoutine = {};
  // Pages hanging under a mask mid-turn go back to the book first, where they stand, so that
  // putting the masks back does not carry them off.
  ReturnPagesToBook();
  SetActive(leftOnFlip, false);
  SetActive(rightOnFlip, false);
  SetActive(shadow, false);
  SetActive(shadowLTR, false);
  _curPage = 0;
  // Sets the sprites directly instead of through UpdatePage, so onPageShow is not raised, and an
  // empty paper list simply shows no sprite.
  if (Image* l = left.Get()) l->SetSprite(Paper(0));
  if (Image* r = right.Get()) r->SetSprite(Paper(1));
  _isAutoFlipping = false;
  _pageFlipping = false;
  _autoFlipReleased = true;
  _elapseAutoFlipTime = 0.0f;
  releasing_ = false;
  auto restore = [](const engine::Ref<Image>& image, const Vector2& position, const engine::Quaternion& rotation) {
    if (Image* i = image.Get()) i->GetTransform().SetPositionAndRotation(Vector3(position, 0.0f), rotation);
  };
  // z returns as 0, since only x and y were saved.
  restore(clippingPlane, _oriPosClippingPlane, _oriRotClippingPlane);
  restore(nextPageClip, _oriPosNextPageClip, _oriRotNextPageClip);
  restore(leftOnFlip, _oriPosLeftOnFlip, _oriRotLeftOnFlip);
  restore(rightOnFlip, _oriPosRightOnFlip, _oriRotRightOnFlip);
}

// Covers the set-up of the book and its starting spread. The state of a turn and the saved poses
// are left out: OnCreate and OnFirstFrame establish them anew.
void FlipPage::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "canvas", canvas);
  engine::VisitField(v, "bookPanel", bookPanel);
  engine::VisitField(v, "papers", papers);
  engine::VisitField(v, "interactable", interactable);
  engine::VisitField(v, "enableShadowEffect", enableShadowEffect);
  engine::VisitField(v, "_curPage", _curPage);
  engine::VisitField(v, "clippingPlane", clippingPlane);
  engine::VisitField(v, "nextPageClip", nextPageClip);
  engine::VisitField(v, "shadow", shadow);
  engine::VisitField(v, "shadowLTR", shadowLTR);
  engine::VisitField(v, "leftOnFlip", leftOnFlip);
  engine::VisitField(v, "rightOnFlip", rightOnFlip);
  engine::VisitField(v, "left", left);
  engine::VisitField(v, "right", right);
  engine::VisitField(v, "leftHotSpot", leftHotSpot);
  engine::VisitField(v, "rightHotSpot", rightHotSpot);
}

}  // namespace Daruvex::UI
