/*
 * Gives a carve volume's axis-aligned box and tells whether two volumes differ by more than a
 * tolerance, reading either the cylinder fields or the footprint corners as the cylinder flag
 * says.
 */
#include "engine/navigation/NavigationCarve.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vector3 NavigationCarve::BoundsMin() const {
  if (cylinder) return Vector3(center.x - radius, minY, center.z - radius);
  // Starting from a corner instead of zero keeps the origin out of the box.
  Vector3 m(footprint[0].x, minY, footprint[0].z);
  for (const Vector3& p : footprint) {
    m.x = std::min(m.x, p.x);
    m.z = std::min(m.z, p.z);
  }
  return m;
}

Vector3 NavigationCarve::BoundsMax() const {
  if (cylinder) return Vector3(center.x + radius, maxY, center.z + radius);
  Vector3 m(footprint[0].x, maxY, footprint[0].z);
  for (const Vector3& p : footprint) {
    m.x = std::max(m.x, p.x);
    m.z = std::max(m.z, p.z);
  }
  return m;
}

bool NavigationCarve::MovedFrom(const NavigationCarve& other, float tolerance) const {
  if (cylinder != other.cylinder) return true;
  if (std::abs(minY - other.minY) > tolerance || std::abs(maxY - other.maxY) > tolerance) return true;
  if (cylinder) {
    return glm::distance(center, other.center) > tolerance || std::abs(radius - other.radius) > tolerance;
  }
  // Corners are compared by index, so the same outline listed from another corner counts as moved.
  for (std::size_t i = 0; i < footprint.size(); ++i) {
    if (glm::distance(footprint[i], other.footprint[i]) > tolerance) return true;
  }
  return false;
}

}  // namespace engine
