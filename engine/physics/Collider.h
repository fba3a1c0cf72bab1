#pragma once
// Base of the 3D colliders: a shape on a scene object that queries, triggers and rigid bodies see.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/physics/ColliderKind.h"
#include "engine/physics/RayHit.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld;
class RigidBody;

class Collider : public Component {
 public:
  ~Collider() override;

  virtual ColliderKind Kind() const = 0;

  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);

  // Axis-aligned world bounds at the current pose.
  Bounds WorldBounds() const;
  Vector3 ClosestPointOnBounds(const Vector3& point) const;
  // The closest point of the solid collider (the point itself when inside): exact for the
  // primitives, the bounds' answer for meshes.
  Vector3 ClosestPoint(const Vector3& point) const;
  // The rigid body this collider moves with: the nearest enabled one on its object or above.
  RigidBody* AttachedRigidBody() const;
  // A ray against this collider alone (triggers and layers do not matter here).
  std::optional<RayHit> RayCast(const Ray& ray, float maxDistance) const;

  void VisitFields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // ---- For the physics world --------------------------------------------------------------
  // Reads the transform's pose (and rebuilds the shape when the scale changed).
  void SyncPose();
  // SyncPose when the transform moved since the physics world last read it.
  void SyncPoseIfMoved() const;
  // The collider's own Bullet object, at the synced pose.
  btCollisionObject* BulletObject() const {
    SyncPoseIfDeferred();
    return object_.get();
  }
  btCollisionShape* BulletShape() const { return shape_.get(); }
  // Pose of the shape: the transform's pose moved by the scaled centre.
  const Vector3& ShapePosition() const {
    SyncPoseIfDeferred();
    return shapePosition_;
  }
  const Quaternion& ShapeRotation() const {
    SyncPoseIfDeferred();
    return rotation_;
  }
  uint64_t Sequence() const { return sequence_; }
  bool Registered() const { return world_ != nullptr; }
  // The physics world this collider is registered with, or null.
  PhysicsWorld* OwnerWorld() const { return world_; }

  // Exact tests in world space at the synced pose, without filters.
  std::optional<RayHit> RayTest(const Vector3& origin, const Vector3& dir, float maxDistance) const {
    SyncPoseIfDeferred();
    return RayTestAtPose(origin, dir, maxDistance);
  }
  bool OverlapsSphere(const Vector3& center, float radius) const {
    SyncPoseIfDeferred();
    return OverlapsSphereAtPose(center, radius);
  }

 protected:
  Collider();
  Collider(const Collider& other);

  // The exact tests, at the pose in the fields below (read for them by RayTest and OverlapsSphere).
  virtual std::optional<RayHit> RayTestAtPose(const Vector3& origin, const Vector3& dir, float maxDistance) const = 0;
  virtual bool OverlapsSphereAtPose(const Vector3& center, float radius) const = 0;

  // The shape for Bullet at the scale in scale_, or null when the collider has none.
  virtual std::unique_ptr<btCollisionShape> BuildShape() const = 0;
  // The shape's centre in the object's local space (unscaled).
  virtual Vector3 LocalCenter() const { return Vector3(0.0f); }
  virtual Bounds ComputeBounds() const = 0;
  // Closest point of the solid shape; by default the bounds' answer.
  virtual Vector3 ClosestPointExact(const Vector3& point) const { return ClosestPointOnBounds(point); }
  // Shapes that stay upright whatever the transform's rotation (the character controller).
  virtual bool KeepsUpright() const { return false; }
  // Call after a shape field changed: rebuilds the shape at once.
  void ShapeChanged();

  Vector3 ToShapeLocal(const Vector3& p) const;
  Vector3 ToWorld(const Vector3& local) const;
  Vector3 DirToShapeLocal(const Vector3& d) const;
  Vector3 DirToWorld(const Vector3& d) const;
  RayHit MakeHit(const Vector3& origin, const Vector3& dir, float distance, const Vector3& normal) const;

  Vector3 position_{0.0f};
  Quaternion rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 scale_{1.0f};
  Vector3 shapePosition_{0.0f};

 private:
  friend class PhysicsWorld;
  void InstallShape();
  // The pose from the transform; true when the scale changed (or there is no shape yet).
  bool ReadPose();
  // Position and rotation from the transform, at the scale last read.
  void ReadPlacement();
  void UpdateObject();
  // A collider its body carries has no broadphase entry of its own: the physics world's sync
  // only marks its pose as owed (while its scale stays), and the first reader reads it.
  // `scaleChanges` is World::ScaleChanges().
  bool CanDeferPose(uint64_t scaleChanges);
  void SyncPoseIfDeferred() const {
    if (poseDeferred_) const_cast<Collider&>(*this).ReadDeferredPose();
  }
  void ReadDeferredPose();

  bool isTrigger_ = false;
  PhysicsWorld* world_ = nullptr;
  RigidBody* body_ = nullptr;  // kept by the physics world while both are registered
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionObject> object_;
  Bounds bounds_;
  uint64_t sequence_ = 0;
  int slot_ = -1;
  bool poseDeferred_ = false;
  uint64_t scaleChangesRead_ = ~uint64_t{0};  // World::ScaleChanges() when the scale was last read
};

}  // namespace engine
