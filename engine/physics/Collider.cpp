#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

Collider* RayHit::GetCollider() const { return collider.Get(); }

Transform* RayHit::GetTransform() const {
  Collider* c = collider.Get();
  return c ? &c->GetTransform() : nullptr;
}

RigidBody* RayHit::GetRigidBody() const {
  Collider* c = collider.Get();
  return c ? c->AttachedRigidBody() : nullptr;
}

Collider::Collider() = default;

Collider::Collider(const Collider& other) : Component(other), isTrigger_(other.isTrigger_) {}

Collider::~Collider() {
  if (world_ != nullptr) world_->Remove(*this);
}

void Collider::SetIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  if (world_ != nullptr) world_->Refresh(*this);
}

Bounds Collider::WorldBounds() const {
  SyncPoseIfMoved();
  if (world_ == nullptr) {
    // Not in the world: compute from the transform as it is now.
    Collider& self = const_cast<Collider&>(*this);
    Transform& t = self.GetTransform();
    self.position_ = t.Position();
    self.rotation_ = KeepsUpright() ? QuaternionIdentity() : t.Rotation();
    self.scale_ = glm::abs(t.LossyScale());
    self.shapePosition_ = self.position_ + self.rotation_ * (LocalCenter() * self.scale_);
    return ComputeBounds();
  }
  return bounds_;
}

Vector3 Collider::ClosestPointOnBounds(const Vector3& point) const { return WorldBounds().ClosestPoint(point); }

Vector3 Collider::ClosestPoint(const Vector3& point) const {
  WorldBounds();  // refreshes the pose
  return ClosestPointExact(point);
}

RigidBody* Collider::AttachedRigidBody() const { return body_; }

std::optional<RayHit> Collider::RayCast(const Ray& ray, float maxDistance) const {
  if (world_ == nullptr || shape_ == nullptr) return std::nullopt;
  const Vector3& o = ray.Origin();
  const Vector3& d = ray.Direction();
  if (!ShapeMath::IsFinite(o) || !ShapeMath::IsFinite(d) || glm::dot(d, d) < 0.5f || std::isnan(maxDistance) ||
      maxDistance <= 0.0f) {
    return std::nullopt;
  }
  const_cast<Collider&>(*this).SyncPose();
  return RayTest(o, d, std::min(maxDistance, PhysicsWorld::kMaxRayDistance));
}

void Collider::VisitFields(FieldVisitor& v) { VisitField(v, "isTrigger", isTrigger_); }

void Collider::OnEnable() { PhysicsWorld::Of(GetWorld()).Add(*this); }

void Collider::OnDisable() {
  if (world_ != nullptr) world_->Remove(*this);
}

void Collider::OnDestroy() {
  if (world_ != nullptr) world_->Remove(*this);
}

bool Collider::ReadPose() {
  scaleChangesRead_ = GetWorld().ScaleChanges();
  const Vector3 s = glm::abs(GetTransform().LossyScale());
  const bool rescale = shape_ == nullptr || glm::any(glm::greaterThan(glm::abs(s - scale_), Vector3(1e-6f)));
  scale_ = s;
  ReadPlacement();
  return rescale;
}

void Collider::ReadPlacement() {
  Transform& t = GetTransform();
  position_ = t.Position();
  rotation_ = KeepsUpright() ? QuaternionIdentity() : t.Rotation();
  shapePosition_ = position_ + rotation_ * (LocalCenter() * scale_);
}

void Collider::ReadDeferredPose() {
  // The scale was the same when the read was put off; should it have changed since, the next sync
  // sees the moved transform and builds the new shape. So a read here never changes a shape, also
  // from inside a query's walk over the broadphase or a body's rebuild of its own shape.
  poseDeferred_ = false;
  ReadPlacement();
  UpdateObject();
}

void Collider::UpdateObject() {
  bounds_ = ComputeBounds();
  if (object_ != nullptr) {
    object_->setWorldTransform(ToBt(shapePosition_, rotation_));
    if (world_ != nullptr && object_->getBroadphaseHandle() != nullptr) world_->BulletWorld().updateSingleAabb(object_.get());
  }
}

void Collider::SyncPose() {
  poseDeferred_ = false;
  if (ReadPose() && world_ != nullptr) InstallShape();
  UpdateObject();
}

void Collider::SyncPoseIfMoved() const {
  if (world_ != nullptr && GetTransform().HasChanged()) {
    const_cast<Collider&>(*this).SyncPose();
  } else {
    SyncPoseIfDeferred();
  }
}

bool Collider::CanDeferPose(uint64_t scaleChanges) {
  if (body_ == nullptr || shape_ == nullptr || object_ == nullptr || object_->getBroadphaseHandle() != nullptr) return false;
  if (scaleChanges == scaleChangesRead_) return true;
  // Some scale in the world changed: a new one here means a new shape, which the body's own shape
  // is built from, so that is read at once.
  const Vector3 s = glm::abs(GetTransform().LossyScale());
  if (glm::any(glm::greaterThan(glm::abs(s - scale_), Vector3(1e-6f)))) return false;
  scaleChangesRead_ = scaleChanges;
  return true;
}

void Collider::ShapeChanged() {
  if (world_ == nullptr) return;
  ReadPose();
  InstallShape();
  UpdateObject();
}

void Collider::InstallShape() {
  // The old shape lives until the world and the body stopped using it.
  std::unique_ptr<btCollisionShape> old = std::move(shape_);
  shape_ = BuildShape();
  if (world_ != nullptr) world_->Refresh(*this);
}

Vector3 Collider::ToShapeLocal(const Vector3& p) const { return glm::inverse(rotation_) * (p - shapePosition_); }
Vector3 Collider::ToWorld(const Vector3& local) const { return shapePosition_ + rotation_ * local; }
Vector3 Collider::DirToShapeLocal(const Vector3& d) const { return glm::inverse(rotation_) * d; }
Vector3 Collider::DirToWorld(const Vector3& d) const { return rotation_ * d; }

RayHit Collider::MakeHit(const Vector3& origin, const Vector3& dir, float distance, const Vector3& normal) const {
  RayHit h;
  h.point = origin + dir * distance;
  h.normal = normal;
  h.distance = distance;
  h.collider = Ref<Collider>(const_cast<Collider*>(this));
  return h;
}

}  // namespace engine
