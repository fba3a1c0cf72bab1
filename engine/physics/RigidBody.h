#pragma once
// A rigid body: moves its object under forces and gravity (dynamic) or follows its transform
// (kinematic). Its shape is made of the non-trigger colliders attached to it.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/ForceMode.h"

class btCompoundShape;
class btRigidBody;
class btEmptyShape;

namespace engine {

class Collider;
class PhysicsWorld;

class RigidBody final : public CopyableComponent<RigidBody> {
 public:
  RigidBody();
  RigidBody(const RigidBody& other);
  ~RigidBody() override;

  float Mass() const { return mass_; }
  void SetMass(float mass);
  float Drag() const { return drag_; }
  void SetDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  // Kinematic bodies follow their transforms and are moved by nothing else.
  bool IsKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);

  Vector3 Velocity() const;
  void SetVelocity(const Vector3& velocity);
  // Radians per second about each world axis.
  Vector3 AngularVelocity() const;
  void SetAngularVelocity(const Vector3& velocity);
  Vector3 Position() const;
  Quaternion Rotation() const;

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::FORCE);
  void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::FORCE);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::FORCE);
  // A push away from `position` that falls off linearly to zero at `radius` (0: no fall-off);
  // `upwardsModifier` moves the push's origin down by that much, lifting the body.
  void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::FORCE);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  void VisitFields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // ---- For the physics world and joints -------------------------------------------------------
  btRigidBody* BulletBody() const { return body_.get(); }
  bool Registered() const { return world_ != nullptr; }
  // Rebuilds the compound shape from the attached colliders and the mass properties.
  void RebuildShape();
  const std::vector<Collider*>& AttachedColliders() const { return colliders_; }
  // The colliders the body's own shape is made of, in the order of its compound's children.
  const std::vector<Collider*>& CarriedColliders() const { return carried_; }
  // The carried collider behind a child index Bullet reports (-1 when the shape is not compound).
  Collider* CarriedCollider(int childIndex) const;
  // Whether the body's own shape includes this collider (non-convex meshes stay static).
  static bool Carries(const Collider& collider);
  void AttachCollider(Collider& collider);
  void DetachCollider(Collider& collider);
  // Kinematic bodies take their transform's pose; dynamic ones are teleported when it moved. With
  // `stepFollows` a body left awake keeps its old broadphase bounds: the step about to run
  // refreshes those of every awake body anyway.
  void SyncFromTransform(bool stepFollows = false);
  // An awake dynamic body's simulated pose to its transform; false when there was nothing to write.
  bool WriteToTransform();
  // After a step: a kinematic body that was not moved for two steps (the second gave it zero
  // velocity) sleeps, so Bullet neither updates its bounds nor its velocity until it moves again.
  void SettleIfStill();
  int Depth() const;

 private:
  friend class PhysicsWorld;
  void ApplyFlags();
  void ApplyDamping();
  void ApplyGravity();
  void Create();

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;

  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btEmptyShape> empty_;
  std::unique_ptr<btRigidBody> body_;
  std::vector<Collider*> colliders_;  // attached, registered colliders
  std::vector<Collider*> carried_;
  bool reportedMesh_ = false;  // the non-convex mesh error is logged once per body
  Vector3 writtenPosition_{0.0f};
  Quaternion writtenRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  int stillSteps_ = 0;  // steps a kinematic body has not been moved
};

}  // namespace engine
