/*
 * Answers ray, overlap, bounds and closest-point questions for a sphere from the inherited
 * shapePosition_ and a radius that WorldRadius() works out on each call. The setters store their
 * value first and then call ShapeChanged().
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/ShapeMath.h"

namespace engine {

void SphereCollider::SetCenter(const Vector3& center) {
  center_ = center;
  ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void SphereCollider::VisitFields(FieldVisitor& v) {
  Collider::VisitFields(v);
  VisitField(v, "center", center_);
  VisitField(v, "radius", radius_);
}

float SphereCollider::WorldRadius() const {
  // A radius of 0.5 under scale (1, 3, 2) becomes 1.5, so the shape stays a sphere under uneven
  // scale.
  return std::fabs(radius_) * std::max({scale_.x, scale_.y, scale_.z});
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape() const {
  // The floor gives Bullet a positive radius even when the collider's is zero.
  return std::make_unique<btSphereShape>(std::max(WorldRadius(), 1e-4f));
}

Bounds SphereCollider::ComputeBounds() const { return Bounds(shapePosition_, Vector3(WorldRadius() * 2.0f)); }

std::optional<RayHit> SphereCollider::RayTestAtPose(const Vector3& origin, const Vector3& dir, float maxDistance) const {
  const auto hit = ShapeMath::RaySphere(origin, dir, maxDistance, shapePosition_, WorldRadius());
  if (!hit) return std::nullopt;
  return MakeHit(origin, dir, hit->distance, hit->normal);
}

bool SphereCollider::OverlapsSphereAtPose(const Vector3& center, float radius) const {
  const float r = WorldRadius() + radius;
  const Vector3 d = center - shapePosition_;
  return glm::dot(d, d) <= r * r;
}

Vector3 SphereCollider::ClosestPointExact(const Vector3& point) const {
  const Vector3 d = point - shapePosition_;
  const float r = WorldRadius();
  const float len2 = glm::dot(d, d);
  // Inside points are their own answer; returning here also keeps the centre, where len2 is 0, out
  // of the division.
  if (len2 <= r * r) return point;
  return shapePosition_ + d * (r / std::sqrt(len2));
}

}  // namespace engine
