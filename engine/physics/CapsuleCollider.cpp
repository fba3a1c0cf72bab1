/*
 * Treats the capsule as a segment between its cap centres plus a radius. WorldRadius and
 * HalfSegment derive both from the fields and the scale, SegmentA and SegmentB place the ends in
 * the world, and the bounds and queries work from those. They read the pose cached in Collider, so
 * it must be current before they run. Setters go through ShapeChanged so that the Bullet shape
 * follows the fields.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/ShapeMath.h"

namespace engine {

void CapsuleCollider::SetCenter(const Vector3& center) {
  center_ = center;
  ShapeChanged();
}
void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}
void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}
void CapsuleCollider::SetDirection(int direction) {
  direction_ = direction;
  ShapeChanged();
}

void CapsuleCollider::VisitFields(FieldVisitor& v) {
  Collider::VisitFields(v);
  VisitField(v, "center", center_);
  VisitField(v, "radius", radius_);
  VisitField(v, "height", height_);
  VisitField(v, "direction", direction_);
}

// The caps stay round, so the larger of the two scales across the axis applies: radius 0.5 along y
// at scale (2, 1, 3) gives 1.5.
float CapsuleCollider::WorldRadius() const {
  const int a = Axis();
  const float s = std::max(scale_[(a + 1) % 3], scale_[(a + 2) % 3]);
  return std::fabs(radius_) * s;
}

float CapsuleCollider::HalfSegment() const {
  const float h = std::fabs(height_) * scale_[Axis()];
  // Height includes the caps: height 2 and radius 0.5 leave 0.5. A height below the diameter
  // clamps to 0, which makes a sphere.
  return std::max(0.0f, h * 0.5f - WorldRadius());
}

Vector3 CapsuleCollider::SegmentA() const {
  Vector3 local(0.0f);
  local[Axis()] = -HalfSegment();
  return ToWorld(local);
}

Vector3 CapsuleCollider::SegmentB() const {
  Vector3 local(0.0f);
  local[Axis()] = HalfSegment();
  return ToWorld(local);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape() const {
  // The floor applies to the Bullet shape alone; the queries below use the radius as it is.
  const float r = std::max(WorldRadius(), 1e-4f);
  // Bullet's capsule height is the distance between the cap centres, without the caps.
  const float h = HalfSegment() * 2.0f;
  switch (Axis()) {
    case 0: return std::make_unique<btCapsuleShapeX>(r, h);
    case 2: return std::make_unique<btCapsuleShapeZ>(r, h);
    default: return std::make_unique<btCapsuleShape>(r, h);
  }
}

Bounds CapsuleCollider::ComputeBounds() const {
  const Vector3 a = SegmentA(), b = SegmentB();
  const Vector3 r(WorldRadius());
  Bounds bounds;
  bounds.SetMinMax(glm::min(a, b) - r, glm::max(a, b) + r);
  return bounds;
}

std::optional<RayHit> CapsuleCollider::RayTestAtPose(const Vector3& origin, const Vector3& dir, float maxDistance) const {
  const auto hit = ShapeMath::RayCapsule(origin, dir, maxDistance, SegmentA(), SegmentB(), WorldRadius());
  if (!hit) return std::nullopt;
  return MakeHit(origin, dir, hit->distance, hit->normal);
}

bool CapsuleCollider::OverlapsSphereAtPose(const Vector3& center, float radius) const {
  const Vector3 d = center - ShapeMath::ClosestPointOnSegment(center, SegmentA(), SegmentB());
  const float r = WorldRadius() + radius;
  return glm::dot(d, d) <= r * r;
}

Vector3 CapsuleCollider::ClosestPointExact(const Vector3& point) const {
  const Vector3 onAxis = ShapeMath::ClosestPointOnSegment(point, SegmentA(), SegmentB());
  const Vector3 d = point - onAxis;
  const float r = WorldRadius();
  const float len2 = glm::dot(d, d);
  // Points inside or on the surface come back unchanged, which also keeps a zero length out of the
  // division below.
  if (len2 <= r * r) return point;
  return onAxis + d * (r / std::sqrt(len2));
}

}  // namespace engine
