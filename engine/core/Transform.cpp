/*
 * Keeps each object's pose relative to its parent and derives the world pose on demand. Pose
 * setters write the local fields, converting world input through the parent, then mark the
 * subtree; cached matrices stay stale until a read rebuilds them, ancestors first. The hierarchy
 * part moves owning pointers between child lists and scene roots, with World::DetachFromOwner
 * doing the removal for SetParent. Two counters in the world record changes, one for poses and one
 * for scales and parents. Code that writes local fields directly has to finish with OnChanged or
 * InvalidateWorldPose, or readers keep getting the old world pose.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// The negated test also sends a NaN length to identity, and isfinite catches components whose
// squares overflow. The constructor takes w first.
Quaternion SafeNormalize(const Quaternion& q) {
  const float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  if (!(len > 1e-12f) || !std::isfinite(len)) return QuaternionIdentity();
  return Quaternion(q.w / len, q.x / len, q.y / len, q.z / len);
}

// A zero scale has no inverse, so that axis yields 0 instead of infinity or NaN: (6, 4, 5) by (2,
// 0, 1) gives (3, 0, 5).
Vector3 SafeDivide(const Vector3& a, const Vector3& b) {
  auto div = [](float x, float y) { return std::fabs(y) < 1e-12f ? 0.0f : x / y; };
  return Vector3(div(a.x, b.x), div(a.y, b.y), div(a.z, b.z));
}

}  // namespace

Transform::~Transform() {
  // Children die with their parent, deepest first.
  while (!children_.empty()) children_.pop_back();
}

void Transform::OnChanged() {
  // One change of the world's count per change: it only tells whether anything moved since.
  ++GetWorld().transformChanges_;
  MarkChanged();
}

// Counted apart from poses, so plain movement doesn't show up here. Nothing is marked stale by
// this; the callers do that themselves.
void Transform::NoteScaleChange() { ++GetWorld().scaleChanges_; }

// Both flags are needed to stop. Reading a world pose clears worldPoseStale_ but leaves
// subtreeMarked_ set, so the next move has to go down again to make the cached matrices stale.
void Transform::MarkChanged() {
  // A character's root moved and then its animator posed the skeleton: the second mark stops here.
  if (subtreeMarked_ && worldPoseStale_) return;
  hasChanged_ = true;
  worldPoseStale_ = true;
  subtreeMarked_ = true;
  for (auto& c : children_) c->GetTransform().MarkChanged();
}

// Withdraws the shortcut MarkChanged relies on; hasChanged_ of the ancestors stays as it is.
// Without this walk, a later move of an ancestor could stop above a transform whose flag was reset
// and never flag it again.
void Transform::UnmarkSubtreeUp() {
  // An unmarked transform has unmarked ancestors only: the walk stops at the first one.
  for (Transform* t = this; t != nullptr && t->subtreeMarked_; t = t->parent_) t->subtreeMarked_ = false;
}

// Leaves hasChanged_ and the change counter alone, and has no early exit, so it reaches the whole
// subtree whatever its flags say.
void Transform::InvalidateWorldPose() {
  worldPoseStale_ = true;
  for (auto& c : children_) c->GetTransform().InvalidateWorldPose();
}

// Asking the parent for its matrix and rotation refreshes stale ancestors first, so a fresh pose
// here implies fresh poses all the way up. The rotation is cached beside the matrix because the
// matrix also carries scale.
void Transform::RefreshWorldPose() const {
  const Matrix4x4 local = TRS(localPosition_, localRotation_, localScale_);
  worldMatrix_ = parent_ ? parent_->LocalToWorldMatrix() * local : local;
  worldRotation_ = parent_ ? SafeNormalize(parent_->Rotation() * localRotation_) : localRotation_;
  worldPoseStale_ = false;
}

void Transform::SetLocalRotation(const Quaternion& q) {
  localRotation_ = SafeNormalize(q);
  OnChanged();
}

void Transform::WriteLocalPose(const Vector3* position, const Quaternion& rotation) {
  if (position != nullptr) localPosition_ = *position;
  localRotation_ = SafeNormalize(rotation);
}

Vector3 Transform::LocalEulerAngles() const { return engine::EulerAngles(localRotation_); }
void Transform::SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Euler(degrees)); }

Matrix4x4 Transform::LocalToWorldMatrix() const {
  if (worldPoseStale_) RefreshWorldPose();
  return worldMatrix_;
}

Matrix4x4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

// Needs only the parent's matrix: this transform's own rotation and scale play no part, and its
// cache is not refreshed.
Vector3 Transform::Position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

// Under an unrotated parent at x = 10 with scale 2, world x = 14 is stored as (14 - 10) / 2 = 2.
void Transform::SetPosition(const Vector3& p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  OnChanged();
}

Quaternion Transform::Rotation() const {
  if (worldPoseStale_) RefreshWorldPose();
  return worldRotation_;
}

// World rotation is parent * local, so the local one is inverse(parent) * world. Normalising q
// first turns a zero or non-finite input into identity before it enters the product.
void Transform::SetRotation(const Quaternion& q) {
  localRotation_ = parent_ ? SafeNormalize(glm::inverse(parent_->Rotation()) * SafeNormalize(q)) : SafeNormalize(q);
  OnChanged();
}

Vector3 Transform::EulerAngles() const { return engine::EulerAngles(Rotation()); }
void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(Euler(degrees)); }

Vector3 Transform::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  // One change for both, so that the subtree is marked once.
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  localRotation_ = parent_ ? SafeNormalize(glm::inverse(parent_->Rotation()) * SafeNormalize(q)) : SafeNormalize(q);
  OnChanged();
}

Vector3 Transform::Forward() const { return Rotation() * Vector3(0, 0, 1); }
Vector3 Transform::Right() const { return Rotation() * Vector3(1, 0, 0); }
Vector3 Transform::Up() const { return Rotation() * Vector3(0, 1, 0); }

void Transform::SetForward(const Vector3& forward) {
  if (glm::length(forward) < 1e-6f) return;
  SetRotation(LookRotation(forward, Vector3(0, 1, 0)));
}

// Turns on from the current orientation by the rotation between the present up and the new one,
// where SetForward builds the orientation afresh. A near-zero vector gives no direction and is
// ignored.
void Transform::SetUp(const Vector3& up) {
  if (glm::length(up) < 1e-6f) return;
  SetRotation(FromToRotation(Up(), up) * Rotation());
}

void Transform::SetRight(const Vector3& right) {
  if (glm::length(right) < 1e-6f) return;
  SetRotation(FromToRotation(Right(), right) * Rotation());
}

Vector3 Transform::TransformPoint(const Vector3& p) const { return MultiplyPoint(LocalToWorldMatrix(), p); }

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  // Undo each level: parent first, then this level's translation, rotation and scale.
  const Vector3 local = parent_ ? parent_->InverseTransformPoint(p) : p;
  return SafeDivide(glm::inverse(localRotation_) * (local - localPosition_), localScale_);
}

Vector3 Transform::TransformDirection(const Vector3& d) const { return Rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::inverse(Rotation()) * d; }
Vector3 Transform::TransformVector(const Vector3& v) const { return MultiplyVector(LocalToWorldMatrix(), v); }

// The walk of InverseTransformPoint without subtracting positions, since a vector has no place.
// Rotation is undone before scale, the reverse of how a pose applies them.
Vector3 Transform::InverseTransformVector(const Vector3& v) const {
  const Vector3 local = parent_ ? parent_->InverseTransformVector(v) : v;
  return SafeDivide(glm::inverse(localRotation_) * local, localScale_);
}

// In SELF space the delta is rotated but not scaled: a delta of length 1 moves the object one
// world unit even when its scale is 5.
void Transform::Translate(const Vector3& delta, Space relativeTo) {
  SetPosition(Position() + (relativeTo == Space::SELF ? TransformDirection(delta) : delta));
}

// Multiplying on the right turns about the object's own axes, on the left about the world's.
void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
  const Quaternion q = Euler(eulerDegrees);
  if (relativeTo == Space::SELF) {
    SetLocalRotation(localRotation_ * q);
  } else {
    SetRotation(q * Rotation());
  }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
  const Quaternion q = AngleAxis(degrees, axis);
  if (relativeTo == Space::SELF) {
    SetLocalRotation(localRotation_ * q);
  } else {
    SetRotation(q * Rotation());
  }
}

// At (2, 0, 0), 180 degrees about y round the origin gives (-2, 0, 0). Position() doesn't depend
// on the object's own rotation, so the two sets don't disturb each other.
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  const Quaternion q = AngleAxis(degrees, axis);
  SetPosition(point + q * (Position() - point));
  SetRotation(q * Rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  const Vector3 dir = worldPosition - Position();
  if (glm::length(dir) < 1e-6f) return;
  SetRotation(LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) { LookAt(target.Position(), worldUp); }

// ---- Hierarchy ---------------------------------------------------------------------------------

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_ != nullptr) t = t->parent_;
  return *t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return &children_[index]->GetTransform();
}

// A linear search by address. The result 0 also stands for an object found in no list.
int Transform::GetSiblingIndex() const {
  if (parent_ != nullptr) {
    for (int i = 0; i < parent_->ChildCount(); ++i) {
      if (parent_->children_[i].get() == &GetSceneObject()) return i;
    }
    return 0;
  }
  if (Scene* s = GetSceneObject().GetScene()) {
    for (int i = 0; i < s->RootCount(); ++i) {
      if (s->GetRoot(i) == &GetSceneObject()) return i;
    }
  }
  return 0;
}

namespace {
// `to` is the final index, because the item is taken out before it goes back in: moving 0 to 2 in
// A B C D leaves B C D, then B C A D.
template <class List>
void MoveInList(List& list, int from, int to) {
  const int n = static_cast<int>(list.size());
  to = std::clamp(to, 0, n - 1);
  if (from == to || from < 0 || from >= n) return;
  auto item = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(item));
}
}  // namespace

// Only the order in the owning list changes; no pose depends on it, so nothing is marked.
void Transform::SetSiblingIndex(int index) {
  const int from = GetSiblingIndex();
  if (parent_ != nullptr) {
    MoveInList(parent_->children_, from, index);
  } else if (Scene* s = GetSceneObject().GetScene()) {
    MoveInList(s->roots_, from, index);
  }
}

// MoveInList clamps this large index to the last slot.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// A transform counts as a child of itself. SetParent relies on that to refuse the object as its
// own parent, and World's destruction code to drop an object's own pending entry with those of its
// descendants.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

Transform* Transform::FindChild(std::string_view name) const {
  for (const auto& c : children_) {
    if (!c->IsDestroyed() && c->Name() == name) return &c->GetTransform();
  }
  return nullptr;
}

// Each turn cuts one step off the front: "Stage/Name" gives "Stage", then "Name". Empty steps are
// skipped, so "Stage//Name" finds the same, and an empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty() && t != nullptr) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (step.empty()) continue;
    t = t->FindChild(step);
  }
  return const_cast<Transform*>(t);
}

// Hands ownership to the caller, which has to store the object or let it be deleted. The cached
// poses were computed under this parent, hence the invalidation. Null when `child` is not a direct
// child.
std::unique_ptr<SceneObject> Transform::TakeChild(SceneObject& child) {
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (it->get() == &child) {
      std::unique_ptr<SceneObject> owned = std::move(*it);
      children_.erase(it);
      owned->GetTransform().parent_ = nullptr;
      owned->GetTransform().NoteScaleChange();
      owned->GetTransform().InvalidateWorldPose();
      return owned;
    }
  }
  return nullptr;
}

void Transform::AdoptChild(std::unique_ptr<SceneObject> child, int index) {
  // The newcomer's subtree may hold cleared flags.
  UnmarkSubtreeUp();
  child->GetTransform().parent_ = this;
  child->GetTransform().NoteScaleChange();
  child->GetTransform().InvalidateWorldPose();
  if (index < 0 || index >= ChildCount()) {
    children_.push_back(std::move(child));
  } else {
    children_.insert(children_.begin() + index, std::move(child));
  }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // Also catches parent == this. Without the check the branch would end up owning itself, cut off
  // from its scene.
  if (parent != nullptr && parent->IsChildOf(*this)) {
    Log::Error("cannot make '" + GetSceneObject().Name() + "' a child of its own descendant", &GetSceneObject());
    return;
  }
  // Read while the old parent still counts; after detaching, these calls would give the local
  // values.
  const Vector3 worldPos = Position();
  const Quaternion worldRot = Rotation();
  const Vector3 worldScale = LossyScale();

  World& world = GetWorld();
  // Looked up before detaching, so that an object that becomes a root can stay in its scene.
  Scene* home = GetSceneObject().GetScene();
  std::unique_ptr<SceneObject> owned = world.DetachFromOwner(GetSceneObject());
  if (!owned) return;
  if (parent != nullptr) {
    parent->AdoptChild(std::move(owned));
  } else {
    (home != nullptr ? home : &world.ActiveScene())->roots_.push_back(std::move(owned));
  }
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    // Divided per axis: world scale 6 under a parent of scale 3 becomes local scale 2.
    const Vector3 parentScale = parent_ ? parent_->LossyScale() : Vector3(1.0f);
    localScale_ = SafeDivide(worldScale, parentScale);
    NoteScaleChange();
  }
  // Needed also when the local pose was kept, as the new parent alone moves the object in the
  // world.
  OnChanged();
  SceneObject& o = GetSceneObject();
  o.RefreshActiveInHierarchy(parent_ == nullptr || parent_->GetSceneObject().ActiveInHierarchy());
}

// SetParent takes the child out of children_, which is what ends the loop. Children A, B, C join
// the roots as C, B, A.
void Transform::DetachChildren() {
  while (!children_.empty()) children_.back()->GetTransform().SetParent(nullptr, true);
}

}  // namespace engine
