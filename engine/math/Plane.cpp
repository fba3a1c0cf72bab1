/*
 * Plane queries build on the signed distance Dot(normal, point) + distance, which is a true length
 * only while the normal has unit length, so the constructors and setters normalize it.
 */
#include "engine/math/Plane.h"

#include <cmath>

namespace engine {

Plane::Plane(const Vector3& normal, float distance) : normal_(Normalized(normal)), distance_(distance) {}

Plane::Plane(const Vector3& normal, const Vector3& point) { SetNormalAndPosition(normal, point); }

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c) { Set3Points(a, b, c); }

void Plane::SetNormalAndPosition(const Vector3& normal, const Vector3& point) {
  normal_ = Normalized(normal);
  // Solves the plane equation for the offset: normal (0, 2, 0) through (0, 3, 0) gives -3, where
  // the unnormalized normal would give -6.
  distance_ = -Dot(normal_, point);
}

void Plane::Set3Points(const Vector3& a, const Vector3& b, const Vector3& c) {
  SetNormalAndPosition(Cross(b - a, c - a), a);
}

float Plane::GetDistanceToPoint(const Vector3& point) const { return Dot(normal_, point) + distance_; }

bool Plane::GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }

bool Plane::SameSide(const Vector3& a, const Vector3& b) const { return GetSide(a) == GetSide(b); }

Vector3 Plane::ClosestPointOnPlane(const Vector3& point) const {
  return point - normal_ * GetDistanceToPoint(point);
}

float Plane::SignedRayDistance(const Ray& ray) const {
  const float along = Dot(ray.Direction(), normal_);
  if (std::fabs(along) < 1e-6f) return 0.0f;
  return -GetDistanceToPoint(ray.Origin()) / along;
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
  const float along = Dot(ray.Direction(), normal_);
  // Parallel rays must leave here, because SignedRayDistance reports them as 0, which would pass
  // for a hit at the origin.
  if (std::fabs(along) < 1e-6f) return std::nullopt;
  const float enter = SignedRayDistance(ray);
  // A ray starting on the plane meets it at distance 0.
  if (!(enter >= 0.0f)) return std::nullopt;
  return enter;
}

}  // namespace engine
