/*
 * Implements a box collider on top of Bullet and the ShapeMath helpers. The ray, overlap and
 * closest point tests move their input into the box's local space, where the box is axis-aligned,
 * and turn results back to world space where needed. The setters store the value before reporting
 * the change.
 */
#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

void BoxCollider::SetCenter(const Vector3& center) {
  center_ = center;
  ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider::VisitFields(FieldVisitor& v) {
  Collider::VisitFields(v);
  VisitField(v, "center", center_);
  VisitField(v, "size", size_);
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape() const {
  // The floor keeps a flat box from having a zero half extent.
  auto shape = std::make_unique<btBoxShape>(ToBt(glm::max(HalfExtents(), Vector3(1e-4f))));
  return shape;
}

Bounds BoxCollider::ComputeBounds() const {
  const glm::mat3 r = glm::mat3_cast(rotation_);
  const Vector3 h = HalfExtents();
  Vector3 e(0.0f);
  // Sums the absolute reach of each rotated axis: half extents of 1 turned 45 degrees about y
  // reach 1.41 on x, so the full size there is 2.83.
  for (int i = 0; i < 3; ++i) e += glm::abs(r[i]) * h[i];
  return Bounds(shapePosition_, e * 2.0f);
}

std::optional<RayHit> BoxCollider::RayTestAtPose(const Vector3& origin, const Vector3& dir, float maxDistance) const {
  const auto hit = ShapeMath::RayBox(ToShapeLocal(origin), DirToShapeLocal(dir), maxDistance, HalfExtents());
  if (!hit) return std::nullopt;
  return MakeHit(origin, dir, hit->distance, DirToWorld(hit->normal));
}

bool BoxCollider::OverlapsSphereAtPose(const Vector3& center, float radius) const {
  const Vector3 local = ToShapeLocal(center);
  const Vector3 d = local - ShapeMath::ClosestPointOnBox(local, HalfExtents());
  // Squared lengths avoid a root; just touching counts as overlap.
  return glm::dot(d, d) <= radius * radius;
}

Vector3 BoxCollider::ClosestPointExact(const Vector3& point) const {
  return ToWorld(ShapeMath::ClosestPointOnBox(ToShapeLocal(point), HalfExtents()));
}

}  // namespace engine
