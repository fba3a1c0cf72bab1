/*
 * Derives size, own rectangle and anchored position on demand from the anchors, pivot, size delta
 * and the parent's rectangle. Setters read the anchored position first, change their fields, write
 * the Transform through Place and then run RefreshTree, which realigns the descendants and reports
 * size changes. The last reference point, parent and size record what the local position was
 * aligned to, so a later Refresh can tell a changed parent rectangle from a new parent. Before
 * creation, a position that was read waits in the pending field.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"

namespace engine::ui {

RectTransform& RequireRect(SceneObject& object) {
  if (RectTransform* r = object.GetComponent<RectTransform>()) return *r;
  return object.AddComponent<RectTransform>();
}

// The baselines are taken from the Transform as it stands, so the first Refresh sees neither a
// shift nor a size change. A waiting position is placed last, over that state.
void RectTransform::OnCreate() {
  live_ = true;
  lastParent_ = GetTransform().Parent();
  lastReference_ = ReferencePoint();
  lastSize_ = Size();
  ApplyPending();
}

// Const because the const getter AnchoredPosition calls it on first use; the pending field is
// mutable for the same reason.
void RectTransform::ApplyPending() const {
  if (!pendingAnchoredPosition_) return;
  const Vector2 ap = *pendingAnchoredPosition_;
  pendingAnchoredPosition_.reset();
  const_cast<RectTransform*>(this)->Place(ap);
}

RectTransform* RectTransform::ParentRect() const {
  const Transform* parent = GetTransform().Parent();
  return parent != nullptr ? parent->GetSceneObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRectValue() const {
  const RectTransform* p = ParentRect();
  return p != nullptr ? p->GetRect() : Rect();
}

Vector2 RectTransform::ReferencePoint() const {
  const Rect p = ParentRectValue();
  // For example, with a parent spanning x from -100 to 100, anchors 0 and 0.5 and pivot 0.5, R.x
  // is -100 + 200 * 0.25 = -50.
  return p.Min() + p.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

// With a parent 200 wide, anchors 0 and 1 and a size delta of -20 the width is 180. With equal
// anchors the size is the size delta alone.
Vector2 RectTransform::Size() const { return ParentRectValue().Size() * (anchorMax_ - anchorMin_) + sizeDelta_; }

Rect RectTransform::GetRect() const {
  const Vector2 size = Size();
  return Rect(-pivot_ * size, size);
}

Vector2 RectTransform::AnchoredPosition() const {
  ApplyPending();
  const Transform& t = GetTransform();
  const Vector2 local(t.LocalPosition().x, t.LocalPosition().y);
  // After a re-parenting the local position is already the new parent's; R is the new one too.
  if (!(lastParent_ == Ref<Transform>(t.Parent()))) return local - ReferencePoint();
  // Uses the remembered reference, not the current one: if the parent was resized and Refresh has
  // not run yet, the local position is still aligned to the old reference, and subtracting the new
  // one would report a false move.
  return local - lastReference_;
}

void RectTransform::Place(const Vector2& anchoredPosition) {
  // An explicit placement replaces a waiting one; otherwise the next read would put the old
  // position back.
  pendingAnchoredPosition_.reset();
  Transform& t = GetTransform();
  lastParent_ = t.Parent();
  lastReference_ = ReferencePoint();
  const Vector2 xy = lastReference_ + anchoredPosition;
  t.SetLocalPosition(Vector3(xy.x, xy.y, t.LocalPosition().z));
}

void RectTransform::SetAnchoredPosition(const Vector2& v) { Place(v); }

void RectTransform::SetAnchorMin(const Vector2& v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(const Vector2& v) { SetAnchors(anchorMin_, v); }

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
  // Read before the anchors change: after a re-parenting the getter computes R from the current
  // anchors, and the new ones would give another position.
  const Vector2 ap = AnchoredPosition();
  anchorMin_ = min;
  anchorMax_ = max;
  Place(ap);
  RefreshTree();
}

void RectTransform::SetPivot(const Vector2& v) {
  const Vector2 ap = AnchoredPosition();
  const bool moved = v != pivot_;
  pivot_ = v;
  Place(ap);
  // Place has already stored the new reference, so Refresh does not shift this element again; it
  // checks the size and the children then follow.
  RefreshTree();
  // The rectangle moved about its pivot though its size stayed: its graphics and layout redo.
  if (moved) NotifyDimensionsChanged();
}

void RectTransform::SetSizeDelta(const Vector2& v) {
  const Vector2 ap = AnchoredPosition();
  sizeDelta_ = v;
  Place(ap);
  RefreshTree();
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + sizeDelta_ * (Vector2(1.0f) - pivot_); }

// Moves the min edge and leaves the max edge where it is. With position 0, size delta 100 and
// pivot 0.5 the offsets are -50 and 50; setting -70 gives offset -20, position -10 and size delta
// 120, hence offsets -70 and 50.
void RectTransform::SetOffsetMin(const Vector2& v) {
  const Vector2 offset = v - OffsetMin();
  const Vector2 ap = AnchoredPosition() + offset * (Vector2(1.0f) - pivot_);
  sizeDelta_ -= offset;
  Place(ap);
  RefreshTree();
}

// The mirror case: the min edge stays. From offsets -50 and 50 with pivot 0.5, setting 80 gives
// position 15 and size delta 130, hence -50 and 80.
void RectTransform::SetOffsetMax(const Vector2& v) {
  const Vector2 offset = v - OffsetMax();
  const Vector2 ap = AnchoredPosition() + offset * pivot_;
  sizeDelta_ += offset;
  Place(ap);
  RefreshTree();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  const int i = static_cast<int>(axis);
  const Vector2 parentSize = ParentRectValue().Size();
  Vector2 sd = sizeDelta_;
  // Solves the size formula for the delta: a size of 150 under a parent 200 wide with anchors 0
  // and 1 needs a delta of -50.
  sd[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
  const int axis = (edge == RectEdge::TOP || edge == RectEdge::BOTTOM) ? 1 : 0;
  const bool fromMax = edge == RectEdge::TOP || edge == RectEdge::RIGHT;
  const float anchor = fromMax ? 1.0f : 0.0f;
  Vector2 amin = anchorMin_;
  Vector2 amax = anchorMax_;
  amin[axis] = anchor;
  amax[axis] = anchor;
  Vector2 ap = AnchoredPosition();
  anchorMin_ = amin;
  anchorMax_ = amax;
  Vector2 sd = sizeDelta_;
  // Both anchors now coincide on this axis, so the size delta is the size itself.
  sd[axis] = size;
  sizeDelta_ = sd;
  // The position is that of the pivot, measured from the edge. For RIGHT with inset 10, size 40
  // and pivot 0.5 it is -30, so the rectangle spans -50 to -10 from the parent's right edge. The
  // other axis keeps its position.
  ap[axis] = fromMax ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
  Place(ap);
  RefreshTree();
}

void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const {
  const Rect r = GetRect();
  corners[0] = Vector3(r.XMin(), r.YMin(), 0.0f);
  corners[1] = Vector3(r.XMin(), r.YMax(), 0.0f);
  corners[2] = Vector3(r.XMax(), r.YMax(), 0.0f);
  corners[3] = Vector3(r.XMax(), r.YMin(), 0.0f);
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
  GetLocalCorners(corners);
  const Transform& t = GetTransform();
  for (Vector3& c : corners) c = t.TransformPoint(c);
}

std::optional<Vector3> RectTransform::ScreenPointToWorldPoint(const Vector2& screen, const Camera* camera) const {
  Vector3 origin(screen.x, screen.y, 0.0f);
  Vector3 direction(0.0f, 0.0f, 1.0f);
  if (camera != nullptr) {
    const Ray ray = camera->ScreenPointToRay(screen);
    origin = ray.Origin();
    direction = ray.Direction();
  }
  const Transform& t = GetTransform();
  const Vector3 normal = t.Rotation() * Vector3(0.0f, 0.0f, 1.0f);
  const float denom = Dot(normal, direction);
  // A nearly parallel ray would divide by almost zero and put the hit absurdly far away.
  if (std::fabs(denom) < 1e-6f) return std::nullopt;
  const float distance = Dot(normal, t.Position() - origin) / denom;
  // The overlay ray is a line through the screen; a camera's ray starts at the camera.
  if (camera != nullptr && distance < 0.0f) return std::nullopt;
  return origin + direction * distance;
}

std::optional<Vector2> RectTransform::ScreenPointToLocalPoint(const Vector2& screen, const Camera* camera) const {
  const auto world = ScreenPointToWorldPoint(screen, camera);
  if (!world) return std::nullopt;
  const Vector3 local = GetTransform().InverseTransformPoint(*world);
  return Vector2(local.x, local.y);
}

bool RectTransform::ContainsScreenPoint(const Vector2& screen, const Camera* camera) const {
  const auto local = ScreenPointToLocalPoint(screen, camera);
  if (!local) return false;
  const Rect r = GetRect();
  // Edges count as inside on all four sides.
  return local->x >= r.XMin() && local->x <= r.XMax() && local->y >= r.YMin() && local->y <= r.YMax();
}

// Does nothing when parent, reference and size are unchanged, so repeated calls are harmless.
void RectTransform::Refresh() {
  ApplyPending();
  Transform& t = GetTransform();
  const Vector2 reference = ReferencePoint();
  if (!(lastParent_ == Ref<Transform>(t.Parent()))) {
    // Under a new parent the old reference belongs to another space, so it is replaced without
    // moving the element.
    lastParent_ = t.Parent();
    lastReference_ = reference;
  } else if (reference != lastReference_) {
    // If the reference goes from 50 to 80, the local position moves by 30 too and the anchored
    // position stays equal.
    const Vector2 shift = reference - lastReference_;
    lastReference_ = reference;
    const Vector3 lp = t.LocalPosition();
    t.SetLocalPosition(Vector3(lp.x + shift.x, lp.y + shift.y, lp.z));
  }
  const Vector2 size = Size();
  if (size != lastSize_) {
    // Stored before the listeners run, so a Refresh started by one of them does not report the
    // same size again.
    lastSize_ = size;
    NotifyDimensionsChanged();
  }
}

// Goes down only through children that have a RectTransform. A plain object in between ends the
// walk, which matches ParentRect: it looks no further than the direct parent.
void RectTransform::RefreshTree() {
  Refresh();
  const Transform& t = GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i) {
    if (RectTransform* child = t.GetChild(i)->GetSceneObject().GetComponent<RectTransform>()) child->RefreshTree();
  }
}

void RectTransform::NotifyDimensionsChanged() {
  // By index: a listener may add components to the object.
  const auto& components = GetSceneObject().Components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    // Disabled components are not told.
    if (c == nullptr || !c->IsAlive() || !c->IsActiveAndEnabled()) continue;
    if (auto* listener = dynamic_cast<RectDimensionsListener*>(c)) listener->OnRectDimensionsChanged();
  }
}

void RectTransform::VisitFields(FieldVisitor& v) {
  Vector2 amin = anchorMin_, amax = anchorMax_, pivot = pivot_, sd = sizeDelta_;
  // Until the component is live its object may not be there yet: the anchored position is
  // whatever was read last.
  Vector2 ap = !live_ ? pendingAnchoredPosition_.value_or(Vector2(0.0f)) : AnchoredPosition();
  // The value offered to the visitor, kept to tell whether the visitor changed it. A visitor that
  // only reads causes no placement and no refresh.
  const Vector2 ap0 = ap;
  v.Visit("anchorMin", amin);
  v.Visit("anchorMax", amax);
  v.Visit("anchoredPosition", ap);
  v.Visit("sizeDelta", sd);
  v.Visit("pivot", pivot);
  const bool pivotMoved = pivot != pivot_;
  const bool changed = amin != anchorMin_ || amax != anchorMax_ || pivotMoved || sd != sizeDelta_ || ap != ap0;
  anchorMin_ = amin;
  anchorMax_ = amax;
  pivot_ = pivot;
  sizeDelta_ = sd;
  if (!live_) {
    // An unchanged value is not stored, so the Transform keeps its own local position at creation.
    if (ap != ap0) pendingAnchoredPosition_ = ap;
    return;
  }
  if (changed) {
    Place(ap);
    RefreshTree();
    // RefreshTree reports only a change of size, and a pivot change alone leaves the size equal.
    if (pivotMoved) NotifyDimensionsChanged();
  }
}

}  // namespace engine::ui
