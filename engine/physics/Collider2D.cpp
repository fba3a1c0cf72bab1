#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"

namespace engine {

Collider2D::~Collider2D() {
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
  const Vector3 s = glm::abs(t.LossyScale());
  // The angle about z of the transform's right axis in the plane.
  const Vector3 right = t.Right();
  const float angle = std::atan2(right.y, right.x);
  Frame f;
  f.cos = std::cos(angle);
  f.sin = std::sin(angle);
  f.scale = Vector2(s.x, s.y);
  f.center = Vector2(p.x, p.y) + f.DirToWorld(offset * f.scale);
  return f;
}

void CircleCollider2D::VisitFields(FieldVisitor& v) {
  Collider2D::VisitFields(v);
  VisitField(v, "radius", radius);
}

std::optional<SegmentHit2D> CircleCollider2D::RayTest(const Vector2& origin, const Vector2& dir, float maxDistance) const {
  const Frame f = CurrentFrame();
  const float r = std::fabs(radius) * std::max(f.scale.x, f.scale.y);
  const Vector2 m = origin - f.center;
  const float c = glm::dot(m, m) - r * r;
  if (c <= 0.0f) return std::nullopt;
  const float b = glm::dot(m, dir);
  const float disc = b * b - c;
  if (b > 0.0f || disc < 0.0f) return std::nullopt;
  const float t = -b - std::sqrt(disc);
  if (t < 0.0f || t > maxDistance) return std::nullopt;
  SegmentHit2D h;
  h.distance = t;
  h.normal = glm::normalize(origin + dir * t - f.center);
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
  const Vector2 d = f.ToLocal(origin + dirWorld) - o;
  float tMin = -std::numeric_limits<float>::infinity();
  float tMax = std::numeric_limits<float>::infinity();
  int axis = -1;
  float sign = 0.0f;
  for (int i = 0; i < 2; ++i) {
    if (std::fabs(d[i]) < 1e-12f) {
      if (o[i] < -half[i] || o[i] > half[i]) return std::nullopt;
      continue;
    }
    float t1 = (-half[i] - o[i]) / d[i];
    float t2 = (half[i] - o[i]) / d[i];
    float s = -1.0f;
    if (t1 > t2) {
      std::swap(t1, t2);
      s = 1.0f;
    }
    if (t1 > tMin) {
      tMin = t1;
      axis = i;
      sign = s;
    }
    tMax = std::min(tMax, t2);
  }
  if (axis < 0 || tMin > tMax || tMin < 0.0f || tMin > maxDistance) return std::nullopt;
  SegmentHit2D h;
  h.distance = tMin;
  Vector2 n(0.0f);
  n[axis] = sign;
  h.normal = f.DirToWorld(n);
  return h;
}

bool BoxCollider2D::OverlapsCircle(const Vector2& center, float r) const {
  const Frame f = CurrentFrame();
  const Vector2 half = glm::abs(size * f.scale) * 0.5f;
  const Vector2 local = f.ToLocal(center);
  const Vector2 d = local - glm::clamp(local, -half, half);
  return glm::dot(d, d) <= r * r;
}

}  // namespace engine
