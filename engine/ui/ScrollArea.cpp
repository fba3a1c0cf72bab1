/*
 * Turns drags, wheel steps and normalised positions into movements of the content's anchored
 * position. Measurements are made in the viewport's local space, and MoveContent converts the
 * resulting vector into the space of the content's parent. Input handlers and setters then
 * announce the new normalised position.
 */
#include "engine/ui/ScrollArea.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine::ui {

RectTransform* ScrollArea::Viewport() const {
  if (RectTransform* v = viewport.Get()) return v;
  return GetSceneObject().GetComponent<RectTransform>();
}

bool ScrollArea::Bounds(Rect& contentRect, Rect& viewRect) const {
  const RectTransform* view = Viewport();
  const RectTransform* c = content.Get();
  if (view == nullptr || c == nullptr) return false;
  viewRect = view->GetRect();
  Vector3 corners[4];
  c->GetWorldCorners(corners);
  // Inverted start values, so the first corner replaces both. Taking min and max over four corners
  // gives an enclosing box even when the content is rotated or scaled against the viewport.
  Vector2 lo(1e30f), hi(-1e30f);
  for (const Vector3& w : corners) {
    const Vector3 p = view->GetTransform().InverseTransformPoint(w);
    lo = glm::min(lo, Vector2(p.x, p.y));
    hi = glm::max(hi, Vector2(p.x, p.y));
  }
  contentRect = Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
  return true;
}

float ScrollArea::NormalizedPosition(int axis) const {
  Rect c, v;
  if (!Bounds(c, v)) return 0.0f;
  const float range = c.Size()[axis] - v.Size()[axis];
  // A content that fits has nowhere to scroll: 0 instead of a division by zero or a sign flip.
  if (range <= 0.0f) return 0.0f;
  return (v.Min()[axis] - c.Min()[axis]) / range;
}

void ScrollArea::SetNormalizedPosition(float value, int axis) {
  Rect c, v;
  if (!Bounds(c, v)) return;
  const float range = c.Size()[axis] - v.Size()[axis];
  if (range <= 0.0f) return;
  // With a viewport from 0 to 100 and a content 300 high the range is 200. Value 0 puts the
  // content's min at 0, showing its bottom; value 1 puts it at -200, so its top meets the
  // viewport's top at 100.
  const float wantedMin = v.Min()[axis] - value * range;
  Vector2 delta(0.0f);
  delta[axis] = wantedMin - c.Min()[axis];
  if (delta[axis] == 0.0f) return;
  MoveContent(delta);
  onValueChanged.Invoke(GetNormalizedPosition());
}

void ScrollArea::MoveContent(const Vector2& viewportDelta) {
  RectTransform* c = content.Get();
  const RectTransform* view = Viewport();
  if (c == nullptr || view == nullptr) return;
  const Vector3 world = view->GetTransform().TransformVector(Vector3(viewportDelta, 0.0f));
  const Transform* parent = c->GetTransform().Parent();
  // Transformed as a vector, so only rotation and scale count and the positions of the two spaces
  // do not enter.
  const Vector3 local = parent != nullptr ? parent->InverseTransformVector(world) : world;
  c->SetAnchoredPosition(c->AnchoredPosition() + Vector2(local.x, local.y));
}

void ScrollArea::OnDrag(PointerEvent& e) {
  if (e.button != PointerButton::LEFT || !IsActiveAndEnabled()) return;
  const RectTransform* view = Viewport();
  if (view == nullptr) return;
  // The pointer's movement, from screen pixels into the viewport's space.
  const auto now = view->ScreenPointToLocalPoint(e.position, e.pressEventCamera.Get());
  // Both ends of the movement are projected onto the viewport's plane, so the content follows the
  // pointer under canvas scaling or a perspective camera.
  const auto before = view->ScreenPointToLocalPoint(e.position - e.delta, e.pressEventCamera.Get());
  if (!now || !before) return;
  Vector2 d = *now - *before;
  if (!horizontal) d.x = 0.0f;
  if (!vertical) d.y = 0.0f;
  if (d == Vector2(0.0f)) return;
  MoveContent(d);
  onValueChanged.Invoke(GetNormalizedPosition());
}

void ScrollArea::OnScroll(PointerEvent& e) {
  if (!IsActiveAndEnabled()) return;
  Vector2 d(0.0f);
  const float amount = (e.scrollDelta.y != 0.0f ? e.scrollDelta.y : e.scrollDelta.x) * scrollSensitivity;
  if (vertical) {
    // A positive amount moves the content down, which brings what lies above into view.
    d.y = -amount;
  } else if (horizontal) {
    d.x = amount;
  }
  if (d == Vector2(0.0f)) return;
  MoveContent(d);
  onValueChanged.Invoke(GetNormalizedPosition());
}

void ScrollArea::VisitFields(FieldVisitor& v) {
  VisitField(v, "content", content);
  VisitField(v, "viewport", viewport);
  VisitField(v, "horizontal", horizontal);
  VisitField(v, "vertical", vertical);
  VisitField(v, "scrollSensitivity", scrollSensitivity);
}

}  // namespace engine::ui
