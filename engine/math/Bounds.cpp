/*
 * Builds, grows and queries axis-aligned boxes stored as centre and half-size. Most methods work
 * on the Min and Max corners derived from these, and the growing of a box to fit a point goes back
 * through SetMinMax.
 */
#include "engine/math/Bounds.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
  extents = (max - min) * 0.5f;
  center = min + extents;
}

// A default Bounds is a point at the origin, so growing one keeps the origin inside; start from
// the first point instead to avoid that.
void Bounds::Encapsulate(const Vector3& point) { SetMinMax(engine::Min(Min(), point), engine::Max(Max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
  // Two opposite corners are enough to cover the whole box.
  Encapsulate(other.center - other.extents);
  Encapsulate(other.center + other.extents);
}

void Bounds::Expand(float amount) { extents += Vector3(amount * 0.5f); }

void Bounds::Expand(const Vector3& amount) { extents += amount * 0.5f; }

bool Bounds::Contains(const Vector3& point) const {
  const Vector3 lo = Min(), hi = Max();
  return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
         point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
  const Vector3 aLo = Min(), aHi = Max(), bLo = other.Min(), bHi = other.Max();
  return aLo.x <= bHi.x && aHi.x >= bLo.x && aLo.y <= bHi.y && aHi.y >= bLo.y && aLo.z <= bHi.z &&
         aHi.z >= bLo.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const { return glm::clamp(point, Min(), Max()); }

float Bounds::SqrDistance(const Vector3& point) const { return SqrMagnitude(ClosestPoint(point) - point); }

// Slab test: the ray is inside the box where it is inside all three pairs of faces at once.
std::optional<float> Bounds::IntersectRay(const Ray& ray) const {
  const Vector3 lo = Min(), hi = Max();
  const Vector3& o = ray.Origin();
  const Vector3& d = ray.Direction();
  float enter = -kInfinity;
  float exit = kInfinity;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to this pair of faces never crosses them, and dividing by d would blow up; it
    // misses unless it starts between them.
    if (std::fabs(d[axis]) < 1e-8f) {
      if (o[axis] < lo[axis] || o[axis] > hi[axis]) return std::nullopt;
      continue;
    }
    const float t1 = (lo[axis] - o[axis]) / d[axis];
    const float t2 = (hi[axis] - o[axis]) / d[axis];
    // min and max order the two crossings for either ray direction. Faces at -1 and 1 seen from -5
    // along +1 give 4 and 6.
    enter = std::max(enter, std::min(t1, t2));
    exit = std::min(exit, std::max(t1, t2));
  }
  // Misses when the ray leaves one slab before entering another, or when the box lies behind the
  // origin.
  if (exit < std::max(enter, 0.0f)) return std::nullopt;
  return std::max(enter, 0.0f);
}

}  // namespace engine
