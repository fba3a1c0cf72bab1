/*
 * Registers 2D colliders with their world's Physics2DWorld while enabled, and answers exact ray
 * and circle tests for circles and boxes. Each test works out the shape's frame from the transform
 * at the moment of the call, so no pose is stored here and nothing needs syncing first. Circles
 * are tested in world axes; boxes move the query into their own axes and turn the normal back.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

Collider2D::~Collider2D() {
  // world_ starts null, so a collider that was never enabled skips this.
  if (world_ != nullptr) world_->Remove(*this);
}

void Collider2D::VisitFields(FieldVisitor& v) {
  VisitField(v, "offset", offset);
  VisitField(v, "isTrigger", isTrigger);
}

void Collider2D::OnEnable() { Physics2DWorld::Of(GetWorld()).Add(*this); }
void Collider2D::OnDisable() {
  if (world_ != nullptr) world_->Remove(*this);
}
void Collider2D::OnDestroy() {
  if (world_ != nullptr) world_->Remove(*this);
}

Collider2D::Frame Collider2D::CurrentFrame() const {
  const Transform& t = GetTransform();
  const Vector3 p = t.Position();
  // Mirrored scales count as positive, so a negative scale does not flip the offset.
  const Vector3 s = glm::abs(t.LossyScale());
  // The angle about z of the transform's right axis in the plane.
  const Vector3 right = t.Right();
  // A right axis of (0, 1, 0) gives pi/2: cos 0 and sin 1, so local (1, 0) points to world (0, 1).
  const float angle = std::atan2(right.y, right.x);
  Frame f;
  f.cos = std::cos(angle);
  f.sin = std::sin(angle);
  f.scale = Vector2(s.x, s.y);
  // Must follow the lines above: DirToWorld reads cos and sin, and the offset is scaled before it
  // is turned.
  f.center = Vector2(p.x, p.y) + f.DirToWorld(offset * f.scale);
  return f;
}

void CircleCollider2D::VisitFields(FieldVisitor& v) {
  Collider2D::VisitFields(v);
  VisitField(v, "radius", radius);
}

std::optional<SegmentHit2D> CircleCollider2D::RayTest(const Vector2& origin, const Vector2& dir, float maxDistance) const {
  const Frame f = CurrentFrame();
  // The larger scale keeps the shape a circle: radius 0.5 at scale (2, 3) gives 1.5.
  const float r = std::fabs(radius) * std::max(f.scale.x, f.scale.y);
  const std::optional<float> t = ShapeMath::RayBallDistance(origin, dir, maxDistance, f.center, r);
  if (!t) return std::nullopt;
  SegmentHit2D h;
  h.distance = *t;
  h.normal = glm::normalize(origin + dir * *t - f.center);
  return h;
}

bool CircleCollider2D::OverlapsCircle(const Vector2& center, float r) const {
  const Frame f = CurrentFrame();
  const float sum = std::fabs(radius) * std::max(f.scale.x, f.scale.y) + r;
  const Vector2 d = center - f.center;
  return glm::dot(d, d) <= sum * sum;
}

void BoxCollider2D::VisitFields(FieldVisitor& v) {
  Collider2D::VisitFields(v);
  VisitField(v, "size", size);
}

std::optional<SegmentHit2D> BoxCollider2D::RayTest(const Vector2& origin, const Vector2& dirWorld, float maxDistance) const {
  const Frame f = CurrentFrame();
  const Vector2 half = glm::abs(size * f.scale) * 0.5f;
  const Vector2 o = f.ToLocal(origin);
  // Subtracting two converted points cancels the centre, so the direction is only turned and
  // distances stay in world units.
  const Vector2 d = f.ToLocal(origin + dirWorld) - o;
  const std::optional<SlabEntry> entry = ShapeMath::RaySlabs(o, d, maxDistance, half);
  if (!entry) return std::nullopt;
  SegmentHit2D h;
  h.distance = entry->distance;
  Vector2 n(0.0f);
  n[entry->axis] = entry->sign;
  h.normal = f.DirToWorld(n);
  return h;
}

bool BoxCollider2D::OverlapsCircle(const Vector2& center, float r) const {
  const Frame f = CurrentFrame();
  const Vector2 half = glm::abs(size * f.scale) * 0.5f;
  const Vector2 local = f.ToLocal(center);
  // The clamp gives the nearest box point; for a centre inside, d is zero and the test passes.
  // With half (1, 1) and local (3, 0), d is (2, 0), so r must be at least 2.
  const Vector2 d = local - glm::clamp(local, -half, half);
  return glm::dot(d, d) <= r * r;
}

}  // namespace engine
