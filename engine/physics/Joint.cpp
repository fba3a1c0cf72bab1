/*
 * Keeps one Bullet constraint per joint in step with the two bodies it ties. Enabling registers
 * the joint with the physics world, for which TryBuild makes the constraint once the bodies are
 * ready and remakes it when they change. UpdateSolving then puts it into the solver or takes it
 * out, with solving_ recording which, and DropConstraint undoes both steps.
 */
#include "engine/physics/Joint.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

Joint::Joint() = default;

// Copies settings only: the world, constraint and bodies start out empty, so the copy must
// register and build its own.
Joint::Joint(const Joint& other)
    : Component(other),
      connectedBody(other.connectedBody),
      anchor(other.anchor),
      axis(other.axis),
      enableCollision(other.enableCollision) {}

Joint::~Joint() {
  if (world_ != nullptr) world_->Remove(*this);
}

void Joint::VisitFields(FieldVisitor& v) {
  VisitField(v, "connectedBody", connectedBody);
  VisitField(v, "anchor", anchor);
  VisitField(v, "axis", axis);
  VisitField(v, "enableCollision", enableCollision);
}

void Joint::OnEnable() { PhysicsWorld::Of(GetWorld()).Add(*this); }
void Joint::OnDisable() {
  if (world_ != nullptr) world_->Remove(*this);
}
void Joint::OnDestroy() {
  if (world_ != nullptr) world_->Remove(*this);
}

void Joint::MakeBasis(const Vector3& first, const Vector3& second, int firstColumn, float out[9]) {
  // A near-zero vector cannot be normalized, so x stands in for it.
  Vector3 x = glm::length(first) > 1e-6f ? glm::normalize(first) : Vector3(1.0f, 0.0f, 0.0f);
  // Takes away the part of second that runs along first, leaving the orthogonal rest.
  Vector3 y = second - x * glm::dot(second, x);
  if (glm::length(y) < 1e-6f) {
    // second was parallel to first, so another axis is chosen, one not close to x: for first (0,
    // 1, 0) that is z.
    y = std::fabs(x.y) < 0.9f ? Vector3(0.0f, 1.0f, 0.0f) : Vector3(0.0f, 0.0f, 1.0f);
    y = y - x * glm::dot(y, x);
  }
  y = glm::normalize(y);
  const Vector3 z = glm::cross(x, y);
  const Vector3 cols[3] = {x, y, z};
  for (int i = 0; i < 3; ++i) {
    const Vector3& c = cols[i];
    // Wrapping round keeps the basis right-handed: firstColumn 2 fills columns 2, 0 and 1 in turn.
    const int col = (firstColumn + i) % 3;
    out[col * 3 + 0] = c.x;
    out[col * 3 + 1] = c.y;
    out[col * 3 + 2] = c.z;
  }
}

bool Joint::Uses(const RigidBody& body) const { return bodyA_ == &body || bodyB_ == &body; }

bool Joint::TryBuild() {
  if (world_ == nullptr) return false;
  // Made, and still between the same bodies: removing either body drops the constraint, so only a
  // new connected body can have changed. (Checked every step; the look-up of the own body is not.)
  if (constraint_ != nullptr && connectedBody.Get() == bodyB_ && (bodyB_ != nullptr || connectedBody.IsEmpty())) {
    UpdateSolving();
    return true;
  }
  RigidBody* a = GetComponent<RigidBody>();
  RigidBody* b = connectedBody.Get();
  // An empty reference ties to the world; one that is set but yields no body makes the build fail
  // below instead.
  const bool toWorld = connectedBody.IsEmpty();
  if (constraint_ != nullptr) {
    if (a == bodyA_ && b == bodyB_ && (b != nullptr || toWorld)) {
      UpdateSolving();
      return true;
    }
    DropConstraint();  // the bodies changed since it was made
  }
  if (a == nullptr || !a->Registered() || a->BulletBody() == nullptr) return false;
  if (!toWorld && (b == nullptr || !b->Registered() || b->BulletBody() == nullptr)) return false;
  constraint_ = MakeConstraint(*a->BulletBody(), b ? b->BulletBody() : nullptr, GetTransform().TransformPoint(anchor));
  if (constraint_ == nullptr) return false;
  // The bodies must be stored before UpdateSolving, which dereferences bodyA_.
  bodyA_ = a;
  bodyB_ = b;
  UpdateSolving();
  return true;
}

void Joint::UpdateSolving() {
  // Between kinematic bodies (a parked ragdoll) the solver could move nothing, yet it would sort
  // and visit every such constraint in each step.
  const bool wanted = !bodyA_->IsKinematic() || (bodyB_ != nullptr && !bodyB_->IsKinematic());
  if (wanted == solving_) return;
  if (wanted) {
    // Bullet's second argument turns off collision between the linked bodies, hence the negation.
    world_->BulletWorld().addConstraint(constraint_.get(), !enableCollision);
  } else {
    world_->BulletWorld().removeConstraint(constraint_.get());
  }
  solving_ = wanted;
}

void Joint::DropConstraint() {
  if (constraint_ == nullptr) return;
  // Bullet's world keeps a plain pointer, so the constraint must leave it before reset frees the
  // object.
  if (world_ != nullptr && solving_) world_->BulletWorld().removeConstraint(constraint_.get());
  solving_ = false;
  constraint_.reset();
  bodyA_ = bodyB_ = nullptr;
}

}  // namespace engine
