#pragma once
// Base of the joints: ties the rigid body on this object to `connectedBody` (or to the world
// when it is empty) at `anchor`, given in this object's local space. The joint is made when
// both bodies are in the world, at the next fixed step and at the poses they have then;
// kinematic bodies simply hold it (a joint with no dynamic body stays out of the solver).
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class btRigidBody;
class btTypedConstraint;

namespace engine {

class PhysicsWorld;
class RigidBody;

class Joint : public Component {
 public:
  ~Joint() override;

  Ref<RigidBody> connectedBody;
  Vector3 anchor{0.0f, 0.0f, 0.0f};
  Vector3 axis{1.0f, 0.0f, 0.0f};
  bool enableCollision = false;

  void VisitFields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // ---- For the physics world ------------------------------------------------------------------
  // Makes the constraint when both bodies are ready, and hands it to the solver while one of them
  // is dynamic; true when it exists.
  bool TryBuild();
  void DropConstraint();
  btTypedConstraint* Constraint() const { return constraint_.get(); }
  bool Uses(const RigidBody& body) const;

 protected:
  Joint();
  Joint(const Joint& other);
  // The constraint between a (this object's body) and b (null: the world); frames in each body.
  virtual std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, btRigidBody* b, const Vector3& anchorWorld) = 0;
  // Column-major basis (three unit columns) with `first` along column `firstColumn` and `second`
  // made orthogonal to it along the next column; both given in this object's local space.
  static void MakeBasis(const Vector3& first, const Vector3& second, int firstColumn, float out[9]);

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<btTypedConstraint> constraint_;
  // Keeps the constraint in the solver exactly while it can move something.
  void UpdateSolving();

  RigidBody* bodyA_ = nullptr;
  RigidBody* bodyB_ = nullptr;
  bool solving_ = false;  // the constraint is in Bullet's world
};

}  // namespace engine
