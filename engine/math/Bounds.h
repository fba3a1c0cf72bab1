#pragma once
#include <optional>

#include "engine/math/Ray.h"
#include "engine/math/VectorMath.h"

namespace engine {

// Axis-aligned box by centre and half-size; all faces count as inside.
struct Bounds {
  Vector3 center{Vec3::zero};
  Vector3 extents{Vec3::zero};

  Bounds() = default;
  Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

  Vector3 Size() const { return extents * 2.0f; }
  void SetSize(const Vector3& size) { extents = size * 0.5f; }
  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  void SetMin(const Vector3& min) { SetMinMax(min, Max()); }
  void SetMax(const Vector3& max) { SetMinMax(Min(), max); }
  void SetMinMax(const Vector3& min, const Vector3& max);

  // Grows to include the point or box.
  void Encapsulate(const Vector3& point);
  void Encapsulate(const Bounds& other);
  // Grows the size (not the extents) by amount on every axis.
  void Expand(float amount);
  void Expand(const Vector3& amount);

  bool Contains(const Vector3& point) const;
  bool Intersects(const Bounds& other) const;
  // The point itself when inside.
  Vector3 ClosestPoint(const Vector3& point) const;
  float SqrDistance(const Vector3& point) const;
  // Distance along the ray to the box's surface, 0 when the ray starts inside, none on a miss.
  std::optional<float> IntersectRay(const Ray& ray) const;

  friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine
