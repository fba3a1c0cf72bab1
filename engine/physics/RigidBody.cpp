/*
 * Ties a scene object's transform and attached colliders to one Bullet rigid body, which is either
 * simulated or moved by code (kinematic). Enabling registers the component with the world's
 * PhysicsWorld. Create makes the Bullet body, RebuildShape assembles its shape from the colliders,
 * and ApplyFlags sets mass, mode and collision groups and puts it into the Bullet world. Poses
 * travel both ways: SyncFromTransform takes the transform's pose in, WriteToTransform puts the
 * simulated pose out. Both share writtenPosition_ and writtenRotation_, the last pose on which
 * transform and body agreed, to tell outside moves from the body's own.
 */
#include "engine/physics/RigidBody.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeMath.h"

namespace engine {
namespace {
// Bullet treats mass 0 as static, so dynamic bodies are given at least this much. The force
// methods use the same floor, so that their mass scaling cancels exactly.
constexpr float kMinMass = 1e-4f;
}

RigidBody::RigidBody() = default;

// Takes over the settings only. The Bullet body, shapes, collider list and world belong to the
// source object, so a copy has to be registered and created on its own.
RigidBody::RigidBody(const RigidBody& other)
    : CopyableComponent<RigidBody>(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_) {}

RigidBody::~RigidBody() {
  if (world_ != nullptr) world_->Remove(*this);
}

// These are the same settings that the copy constructor carries over; simulation state such as
// velocity is not visited.
void RigidBody::VisitFields(FieldVisitor& v) {
  VisitField(v, "mass", mass_);
  VisitField(v, "drag", drag_);
  VisitField(v, "angularDrag", angularDrag_);
  VisitField(v, "useGravity", useGravity_);
  VisitField(v, "isKinematic", isKinematic_);
}

void RigidBody::OnEnable() { PhysicsWorld::Of(GetWorld()).Add(*this); }
void RigidBody::OnDisable() {
  if (world_ != nullptr) world_->Remove(*this);
}
void RigidBody::OnDestroy() {
  if (world_ != nullptr) world_->Remove(*this);
}

// Does nothing if the body exists. The new body holds the empty shape and is in no Bullet world
// yet; RebuildShape and ApplyFlags take it from there.
void RigidBody::Create() {
  if (body_ != nullptr) return;
  compound_ = std::make_unique<btCompoundShape>(false, 4);
  empty_ = std::make_unique<btEmptyShape>();
  Transform& t = GetTransform();
  // Recording the start pose here keeps the first SyncFromTransform from taking it for a teleport.
  writtenPosition_ = t.Position();
  writtenRotation_ = t.Rotation();
  // No motion state: nothing reads one, and Bullet would copy each kinematic body's pose out of it
  // in every step.
  btRigidBody::btRigidBodyConstructionInfo info(std::max(mass_, kMinMass), nullptr, empty_.get());
  info.m_startWorldTransform = ToBt(writtenPosition_, writtenRotation_);
  body_ = std::make_unique<btRigidBody>(info);
  body_->setUserPointer(this);
  // BodyOfBulletObject casts the user pointer to RigidBody only when it finds this tag, so pointer
  // and tag must be set together.
  body_->setUserIndex(static_cast<int>(BulletObjectTag::BODY));
  // Without this flag, adding the body to the Bullet world would overwrite its gravity with the
  // world's, and useGravity_ would have no effect.
  body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body_->setSleepingThresholds(0.05f, 0.05f);
}

// Maps a compound child index from Bullet to its collider. With three carried colliders, index 1
// gives the second and index 3 gives null. A negative index, or a body that uses a single shape
// without the compound, gives the first collider.
Collider* RigidBody::CarriedCollider(int childIndex) const {
  if (carried_.empty()) return nullptr;
  if (childIndex < 0 || body_->getCollisionShape() != compound_.get()) return carried_.front();
  return childIndex < static_cast<int>(carried_.size()) ? carried_[childIndex] : nullptr;
}

// Attaching a collider twice keeps one entry but still rebuilds the shape.
void RigidBody::AttachCollider(Collider& collider) {
  if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) colliders_.push_back(&collider);
  RebuildShape();
}

void RigidBody::DetachCollider(Collider& collider) {
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &collider), colliders_.end());
  // RebuildShape returns early when there is no body, so the collider has to leave carried_ here
  // or a stale pointer could stay behind.
  carried_.erase(std::remove(carried_.begin(), carried_.end(), &collider), carried_.end());
  RebuildShape();
}

bool RigidBody::Carries(const Collider& c) {
  if (c.IsTrigger() || c.BulletShape() == nullptr || c.Kind() == ColliderKind::CHARACTER_CONTROLLER) return false;
  const auto* mesh = dynamic_cast<const MeshCollider*>(&c);
  return mesh == nullptr || mesh->Convex();
}

void RigidBody::RebuildShape() {
  if (body_ == nullptr) return;
  while (compound_->getNumChildShapes() > 0) compound_->removeChildShapeByIndex(compound_->getNumChildShapes() - 1);
  Transform& t = GetTransform();
  const btTransform bodyPose = ToBt(t.Position(), t.Rotation());
  // Child shapes are stored relative to the body. With an unrotated body at x = 10 and a collider
  // shape at x = 12, the child sits at x = 2.
  const btTransform inv = bodyPose.inverse();
  carried_.clear();
  for (Collider* c : colliders_) {
    // Triggers and colliders without a shape are skipped before the check below, so that they
    // never cause the error message.
    if (c->IsTrigger() || c->BulletShape() == nullptr) continue;
    if (!Carries(*c)) {
      if (!isKinematic_ && !reportedMesh_) {
        // Rebuilds can happen often; the flag limits the message to one per body.
        reportedMesh_ = true;
        Log::Error("rigid body \"" + Name() + "\": a non-convex mesh collider cannot move with a dynamic body", this);
      }
      continue;
    }
    compound_->addChildShape(inv * ToBt(c->ShapePosition(), c->ShapeRotation()), c->BulletShape());
    // Appended in step with addChildShape: entry i of carried_ must match child i of the compound,
    // because CarriedCollider relies on it.
    carried_.push_back(c);
  }
  btCollisionShape* shape = empty_.get();
  const int children = compound_->getNumChildShapes();
  if (children == 1) {
    // One shape at the body's origin needs no compound around it (cheaper contacts).
    const btTransform& local = compound_->getChildTransform(0);
    // Both q and -q describe the same rotation, so a w of 1 or -1 counts as unrotated.
    const bool atOrigin = local.getOrigin().length2() < 1e-12 &&
                          std::fabs(std::fabs(local.getRotation().getW()) - 1.0) < 1e-6;
    shape = atOrigin ? compound_->getChildShape(0) : compound_.get();
  } else if (children > 1) {
    shape = compound_.get();
  }
  // The body leaves the world before its shape changes, because its broadphase entry and contacts
  // belong to the old shape. ApplyFlags puts it back.
  if (world_ != nullptr) world_->BulletWorld().removeRigidBody(body_.get());
  body_->setCollisionShape(shape);
  ApplyFlags();
}

// Applies mode, mass, damping and gravity in one go. The body is taken out and added again because
// Bullet fixes the group and mask when a body is added.
void RigidBody::ApplyFlags() {
  if (body_ == nullptr) return;
  btDiscreteDynamicsWorld* bw = world_ != nullptr ? &world_->BulletWorld() : nullptr;
  if (bw != nullptr && body_->isInWorld()) bw->removeRigidBody(body_.get());
  btCollisionShape* shape = body_->getCollisionShape();
  const bool hasShape = shape != empty_.get();
  if (isKinematic_) {
    body_->setCollisionFlags(body_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body_->setMassProps(0, btVector3(0, 0, 0));
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    // Awake until it has been still for a step (see SettleIfStill); moves wake it.
    body_->forceActivationState(ACTIVE_TAG);
    stillSteps_ = 0;
  } else {
    body_->setCollisionFlags(body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    const float m = std::max(mass_, kMinMass);
    btVector3 inertia(0, 0, 0);
    if (hasShape) {
      shape->calculateLocalInertia(m, inertia);
    } else {
      // An empty shape has no inertia to compute, and zero inertia would make the body ignore
      // torque. A tenth of the mass per axis equals a solid sphere of radius 0.5: mass 2 gives
      // 0.2.
      inertia = btVector3(m, m, m) * 0.1f;
    }
    body_->setMassProps(m, inertia);
    // setMassProps changes only the local inertia; this refreshes the world-space tensor that
    // AddTorque reads.
    body_->updateInertiaTensor();
    body_->forceActivationState(ACTIVE_TAG);
    body_->activate(true);
  }
  ApplyDamping();
  if (bw != nullptr) {
    // Kinematic bodies meet only dynamic ones: against colliders and other kinematic bodies
    // nothing would respond, so such pairs would only cost narrowphase work every step (a
    // character's bones, parked for the ragdoll, overlap each other and the floor).
    const int group = isKinematic_ ? PhysicsWorld::kGroupKinematic : PhysicsWorld::kGroupBody;
    const int dynamicMask = PhysicsWorld::kGroupStatic | PhysicsWorld::kGroupBody | PhysicsWorld::kGroupKinematic;
    // A body without a shape gets mask 0 and so forms no pairs. The dynamic mask leaves out
    // kGroupQuery, so dynamic bodies form none with query-only objects.
    const int mask = !hasShape ? 0 : isKinematic_ ? PhysicsWorld::kGroupBody : dynamicMask;
    bw->addRigidBody(body_.get(), group, mask);
    ApplyGravity();
  }
}

void RigidBody::ApplyDamping() {
  if (body_ == nullptr) return;
  // The engine's drag takes v *= 1 - drag * dt per step; Bullet's damping d takes v *= (1 - d)^dt.
  const float linear = 1.0f - std::exp(-std::max(0.0f, drag_));
  // With d = 1 - e^-drag, Bullet's factor (1 - d)^dt becomes e^(-drag * dt), close to 1 - drag *
  // dt. Drag 2 at dt 0.02 gives 0.9608 against 0.96. Negative drag counts as zero, which keeps d
  // from going negative.
  const float angular = 1.0f - std::exp(-std::max(0.0f, angularDrag_));
  body_->setDamping(linear, angular);
}

void RigidBody::ApplyGravity() {
  if (body_ == nullptr) return;
  const Vector3 g = useGravity_ && world_ != nullptr ? world_->Gravity() : Vector3(0.0f);
  body_->setGravity(ToBt(g));
}

// On a kinematic body the mass is only stored; ApplyFlags uses it once the body turns dynamic.
void RigidBody::SetMass(float mass) {
  mass_ = mass;
  if (body_ != nullptr && !isKinematic_) ApplyFlags();
}
void RigidBody::SetDrag(float drag) {
  drag_ = drag;
  ApplyDamping();
}
void RigidBody::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  ApplyDamping();
}
void RigidBody::SetUseGravity(bool use) {
  useGravity_ = use;
  ApplyGravity();
  // A sleeping body would otherwise hang where it is after gravity is switched on.
  if (body_ != nullptr) body_->activate(true);
}
void RigidBody::SetIsKinematic(bool kinematic) {
  if (kinematic == isKinematic_) return;
  // Set before the calls below, since SyncFromTransform and RebuildShape both branch on the new
  // mode.
  isKinematic_ = kinematic;
  if (body_ == nullptr) return;
  // The body starts from where its transform is now, at rest: a kinematic body's velocity only
  // carried its moves into contacts.
  SyncFromTransform();
  RebuildShape();
  if (!kinematic) {
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setInterpolationWorldTransform(body_->getWorldTransform());
  }
}

Vector3 RigidBody::Velocity() const { return body_ ? FromBt(body_->getLinearVelocity()) : Vector3(0.0f); }
void RigidBody::SetVelocity(const Vector3& v) {
  // Without a body the value is dropped, not kept for later.
  if (body_ == nullptr || isKinematic_) return;
  body_->setLinearVelocity(ToBt(v));
  body_->activate(true);
}
Vector3 RigidBody::AngularVelocity() const { return body_ ? FromBt(body_->getAngularVelocity()) : Vector3(0.0f); }
void RigidBody::SetAngularVelocity(const Vector3& v) {
  if (body_ == nullptr || isKinematic_) return;
  body_->setAngularVelocity(ToBt(v));
  body_->activate(true);
}
// Reads the simulated pose, which can be ahead of the transform until WriteToTransform runs.
Vector3 RigidBody::Position() const { return body_ ? FromBt(body_->getWorldTransform().getOrigin()) : GetTransform().Position(); }
Quaternion RigidBody::Rotation() const {
  return body_ ? FromBt(body_->getWorldTransform().getRotation()) : GetTransform().Rotation();
}

// FORCE and ACCELERATION act over the next step, while the other two modes change the velocity at
// once. Scaling by mass cancels Bullet's division: VELOCITY_CHANGE of 3 on mass 2 is an impulse of
// 6, which adds 3 to the velocity. Non-finite input is dropped, as a NaN would spread into the
// body's pose.
void RigidBody::AddForce(const Vector3& force, ForceMode mode) {
  if (body_ == nullptr || isKinematic_ || !ShapeMath::IsFinite(force)) return;
  const float m = std::max(mass_, kMinMass);
  switch (mode) {
    case ForceMode::FORCE: body_->applyCentralForce(ToBt(force)); break;
    case ForceMode::ACCELERATION: body_->applyCentralForce(ToBt(force * m)); break;
    case ForceMode::IMPULSE: body_->applyCentralImpulse(ToBt(force)); break;
    case ForceMode::VELOCITY_CHANGE: body_->applyCentralImpulse(ToBt(force * m)); break;
  }
  body_->activate(true);
}

void RigidBody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
  if (body_ == nullptr || isKinematic_ || !ShapeMath::IsFinite(force) || !ShapeMath::IsFinite(position)) return;
  const float m = std::max(mass_, kMinMass);
  // Bullet expects the offset from the centre of mass, in world axes; a force off that centre also
  // turns the body.
  const btVector3 rel = ToBt(position) - body_->getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::FORCE: body_->applyForce(ToBt(force), rel); break;
    case ForceMode::ACCELERATION: body_->applyForce(ToBt(force * m), rel); break;
    case ForceMode::IMPULSE: body_->applyImpulse(ToBt(force), rel); break;
    case ForceMode::VELOCITY_CHANGE: body_->applyImpulse(ToBt(force * m), rel); break;
  }
  body_->activate(true);
}

void RigidBody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (body_ == nullptr || isKinematic_ || !ShapeMath::IsFinite(torque)) return;
  // Inertia plays the part that mass has in AddForce: multiplying by it makes ACCELERATION and
  // VELOCITY_CHANGE independent of the body's mass and shape.
  const btMatrix3x3 inertia = body_->getInvInertiaTensorWorld().inverse();
  switch (mode) {
    case ForceMode::FORCE: body_->applyTorque(ToBt(torque)); break;
    case ForceMode::ACCELERATION: body_->applyTorque(inertia * ToBt(torque)); break;
    case ForceMode::IMPULSE: body_->applyTorqueImpulse(ToBt(torque)); break;
    case ForceMode::VELOCITY_CHANGE: body_->applyTorqueImpulse(inertia * ToBt(torque)); break;
  }
  body_->activate(true);
}

void RigidBody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (body_ == nullptr || isKinematic_) return;
  // Lowering the origin tilts the push upwards; the distance and falloff below are measured from
  // this lowered point too.
  const Vector3 origin = position - Vector3(0.0f, upwardsModifier, 0.0f);
  const Vector3 d = Position() - origin;
  const float dist = glm::length(d);
  if (radius > 0.0f && dist > radius) return;
  // Falls off linearly to zero at the radius: force 100 with radius 10 at distance 4 pushes with
  // 60. A radius of zero or less means no limit and no falloff.
  const float scale = radius > 0.0f ? 1.0f - dist / radius : 1.0f;
  // A body right at the origin has no direction away from it, so it is pushed straight up and a
  // division by zero is avoided.
  const Vector3 dir = dist > 1e-6f ? d / dist : Vector3(0.0f, 1.0f, 0.0f);
  AddForce(dir * (force * scale), mode);
}

bool RigidBody::IsSleeping() const { return body_ != nullptr && body_->getActivationState() == ISLAND_SLEEPING; }
void RigidBody::Sleep() {
  if (body_ == nullptr || isKinematic_) return;
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  body_->setActivationState(ISLAND_SLEEPING);
}
void RigidBody::WakeUp() {
  if (body_ == nullptr || isKinematic_) return;
  body_->forceActivationState(ACTIVE_TAG);
  body_->activate(true);
}

// Moves the body to the transform's pose. For a dynamic body, differences of up to 1e-5 per axis
// count as rounding and are ignored; a real teleport keeps its velocity. For a kinematic body
// every call counts as a move, even with an unchanged pose.
void RigidBody::SyncFromTransform(bool stepFollows) {
  if (body_ == nullptr) return;
  Transform& t = GetTransform();
  const Vector3 p = t.Position();
  const Quaternion q = t.Rotation();
  if (!isKinematic_) {
    // Only a move made by someone else teleports a dynamic body.
    const bool moved = glm::any(glm::greaterThan(glm::abs(p - writtenPosition_), Vector3(1e-5f))) ||
                       std::fabs(glm::dot(q, writtenRotation_)) < 1.0f - 1e-6f;
    if (!moved) return;
    body_->activate(true);
  } else {
    // Awake for the step that gives it the move's velocity, and the next, which stops it.
    if (body_->getActivationState() == ISLAND_SLEEPING) body_->forceActivationState(ACTIVE_TAG);
    stillSteps_ = 0;
  }
  const btTransform pose = ToBt(p, q);
  body_->setWorldTransform(pose);
  // A kinematic body keeps its last pose as the start of the step, so that Bullet gives it the
  // velocity of the move and it pushes what it meets; a teleport moves without velocity.
  if (!isKinematic_) body_->setInterpolationWorldTransform(pose);
  writtenPosition_ = p;
  writtenRotation_ = q;
  // The coming step refreshes the bounds of awake bodies. Otherwise the box is updated now, so
  // that queries find the body at its new place.
  if (stepFollows && body_->isActive()) return;
  if (world_ != nullptr && body_->getBroadphaseHandle() != nullptr) world_->BulletWorld().updateSingleAabb(body_.get());
}

// Each call counts one still step, and SyncFromTransform resets the count. After a move, the first
// call leaves the body awake and the second puts it to sleep.
void RigidBody::SettleIfStill() {
  if (body_ == nullptr || !isKinematic_ || body_->getActivationState() == ISLAND_SLEEPING) return;
  if (++stillSteps_ >= 2) body_->forceActivationState(ISLAND_SLEEPING);
}

// Returns true only if the transform was written. Kinematic bodies are skipped because their
// transform leads, sleeping ones because they do not move.
bool RigidBody::WriteToTransform() {
  if (body_ == nullptr || isKinematic_ || !body_->isActive()) return false;
  const btTransform& pose = body_->getWorldTransform();
  const Vector3 p = FromBt(pose.getOrigin());
  const Quaternion q = FromBt(pose.getRotation());
  // Awake but still, and not carried off by a parent: the transform already holds this pose.
  if (p == writtenPosition_ && q == writtenRotation_ && !GetTransform().HasChanged()) return false;
  GetTransform().SetPositionAndRotation(p, q);
  // What the transform reads back (through the parents) is what counts as written.
  writtenPosition_ = GetTransform().Position();
  writtenRotation_ = GetTransform().Rotation();
  return true;
}

// A root gives 0, its grandchild 2. Writing poses in rising depth matters because setting a
// parent's pose afterwards would carry an already written child along.
int RigidBody::Depth() const {
  int d = 0;
  for (const Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) ++d;
  return d;
}

}  // namespace engine
