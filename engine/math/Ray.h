#pragma once
#include "engine/math/VectorMath.h"

namespace engine {

// A half-line; the direction is kept unit length (zero when given a zero direction).
class Ray {
 public:
  Ray() = default;
  Ray(const Vector3& origin, const Vector3& direction) : origin_(origin), direction_(Normalized(direction)) {}

  const Vector3& Origin() const { return origin_; }
  void SetOrigin(const Vector3& origin) { origin_ = origin; }
  const Vector3& Direction() const { return direction_; }
  void SetDirection(const Vector3& direction) { direction_ = Normalized(direction); }

  Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

 private:
  Vector3 origin_{Vec3::zero};
  Vector3 direction_{Vec3::forward};
};

}  // namespace engine
