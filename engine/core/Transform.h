#pragma once
// The transform every scene object has: local pose, world pose, and the ordered children.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

enum class Space : int { WORLD = 0, SELF = 1 };

class Transform final : public Component {
 public:
  uint8_t OverriddenHooks(const std::type_info*& type) const override {
    type = &typeid(Transform);
    return 0;
  }
  Transform() = default;
  ~Transform() override;

  // ---- Local pose -------------------------------------------------------------------------
  const Vector3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p) { localPosition_ = p; OnChanged(); }
  const Quaternion& LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q);
  const Vector3& LocalScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s) {
    localScale_ = s;
    NoteScaleChange();
    OnChanged();
  }
  Vector3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& degrees);

  // ---- World pose -------------------------------------------------------------------------
  Vector3 Position() const;
  void SetPosition(const Vector3& p);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 EulerAngles() const;
  void SetEulerAngles(const Vector3& degrees);
  // The product of the scales up the chain (exact without rotation or shear).
  Vector3 LossyScale() const;
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 Forward() const;
  Vector3 Right() const;
  Vector3 Up() const;
  // Turns the object so that its +z points along `forward` (zero is ignored).
  void SetForward(const Vector3& forward);
  void SetUp(const Vector3& up);
  void SetRight(const Vector3& right);

  Matrix4x4 LocalToWorldMatrix() const;
  Matrix4x4 WorldToLocalMatrix() const;

  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  // Directions are rotated only; vectors are rotated and scaled.
  Vector3 TransformDirection(const Vector3& d) const;
  Vector3 InverseTransformDirection(const Vector3& d) const;
  Vector3 TransformVector(const Vector3& v) const;
  Vector3 InverseTransformVector(const Vector3& v) const;

  void Translate(const Vector3& delta, Space relativeTo = Space::SELF);
  void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::SELF);
  void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::SELF);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3(0.0f, 1.0f, 0.0f));
  void LookAt(const Transform& target, const Vector3& worldUp = Vector3(0.0f, 1.0f, 0.0f));

  // ---- Hierarchy --------------------------------------------------------------------------
  Transform* Parent() const { return parent_; }
  // With `worldPositionStays` the world pose is kept and the local pose recomputed.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& Root();
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform& ancestor) const;
  // A direct child by name.
  Transform* FindChild(std::string_view name) const;
  // A descendant by '/' path ("Stage/Name/Text"), each step a direct child.
  Transform* Find(std::string_view path) const;
  void DetachChildren();

  // ---- Posing many transforms at once ---------------------------------------------------------
  // Writes the local pose (the position only when given) without marking anything changed. The
  // writer then calls EndPoseWrites() on each topmost transform it wrote, before anything reads a
  // world pose: that marks each moved subtree once, where a set per transform would mark a whole
  // skeleton again for every bone.
  void WriteLocalPose(const Vector3* position, const Quaternion& rotation);
  void EndPoseWrites() { OnChanged(); }

  // Bumped on every change of this transform or any ancestor.
  bool HasChanged() const { return hasChanged_; }
  void SetHasChanged(bool changed) {
    hasChanged_ = changed;
    if (!changed) UnmarkSubtreeUp();
  }

 private:
  friend class SceneObject;
  friend class World;
  friend class Scene;

  void OnChanged();
  // The scale or the parent changed (see World::ScaleChanges).
  void NoteScaleChange();
  // Ownership of child objects moves with the hierarchy.
  std::unique_ptr<SceneObject> TakeChild(SceneObject& child);
  void AdoptChild(std::unique_ptr<SceneObject> child, int index = -1);

  Vector3 localPosition_{0.0f, 0.0f, 0.0f};
  Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 localScale_{1.0f, 1.0f, 1.0f};
  Transform* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  bool hasChanged_ = true;
  // The world matrix and rotation, computed on first use after a change of this transform or an
  // ancestor (OnChanged marks the whole subtree), so a deep hierarchy is not walked on every read.
  void InvalidateWorldPose();
  // Flags this transform and its descendants as changed, their world poses stale.
  void MarkChanged();
  // A flag below was cleared: this transform and its ancestors no longer have every descendant
  // marked.
  void UnmarkSubtreeUp();
  void RefreshWorldPose() const;
  mutable Matrix4x4 worldMatrix_{1.0f};
  mutable Quaternion worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable bool worldPoseStale_ = true;
  // Every transform of the subtree has been flagged changed since any of them was cleared. With a
  // stale world pose here (which every descendant's then is too: a refresh refreshes the
  // ancestors first), a new mark has nothing left to do below.
  bool subtreeMarked_ = true;
};

}  // namespace engine
