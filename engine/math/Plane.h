#pragma once
#include <optional>

#include "engine/math/Ray.h"
#include "engine/math/VectorMath.h"

namespace engine {

// The points p with Dot(Normal(), p) + Distance() == 0; the normal is kept unit length.
class Plane {
 public:
  Plane() = default;
  Plane(const Vector3& normal, float distance);
  Plane(const Vector3& normal, const Vector3& point);
  // Normal along Cross(b - a, c - a).
  Plane(const Vector3& a, const Vector3& b, const Vector3& c);

  const Vector3& Normal() const { return normal_; }
  void SetNormal(const Vector3& normal) { normal_ = Normalized(normal); }
  float Distance() const { return distance_; }
  void SetDistance(float distance) { distance_ = distance; }
  void SetNormalAndPosition(const Vector3& normal, const Vector3& point);
  void Set3Points(const Vector3& a, const Vector3& b, const Vector3& c);
  Plane Flipped() const { return Plane(-normal_, -distance_); }

  // Signed: positive on the side the normal points to.
  float GetDistanceToPoint(const Vector3& point) const;
  // True on the normal's side.
  bool GetSide(const Vector3& point) const;
  bool SameSide(const Vector3& a, const Vector3& b) const;
  Vector3 ClosestPointOnPlane(const Vector3& point) const;
  // Distance along the ray to the plane; none when the ray is parallel or points away.
  std::optional<float> Raycast(const Ray& ray) const;
  // Distance along the ray's line to the plane: negative when the plane lies behind the origin,
  // 0 when the ray runs parallel to it (so the origin stands for the meeting point).
  float SignedRayDistance(const Ray& ray) const;

 private:
  Vector3 normal_{Vec3::up};
  float distance_ = 0.0f;
};

}  // namespace engine
