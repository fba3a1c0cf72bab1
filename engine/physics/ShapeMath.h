#pragma once
// Exact ray and closest-point tests on primitive shapes, used by the queries.
// Rays are (origin, unit direction); a ray that starts inside a solid shape does not hit it.
#include <optional>

#include "engine/math/Vector.h"

namespace engine {

struct ShapeRayHit {
  float distance = 0.0f;
  Vector3 normal{0.0f, 0.0f, 0.0f};
};

// Where a ray enters an axis-aligned box: the distance, and the entered face's axis and side (+1 or -1).
struct SlabEntry {
  float distance = 0.0f;
  int axis = 0;
  float sign = 0.0f;
};

class ShapeMath {
 public:
  // Entry distance of a ray into a ball (circle in 2D, sphere in 3D); no hit from inside.
  template <glm::length_t N>
  static std::optional<float> RayBallDistance(const glm::vec<N, float>& origin, const glm::vec<N, float>& dir,
                                              float maxDistance, const glm::vec<N, float>& center, float radius);
  // Entry of a ray into the box of the given half extents centred on the origin; no hit from inside.
  template <glm::length_t N>
  static std::optional<SlabEntry> RaySlabs(const glm::vec<N, float>& origin, const glm::vec<N, float>& dir,
                                           float maxDistance, const glm::vec<N, float>& half);

  static std::optional<ShapeRayHit> RaySphere(const Vector3& origin, const Vector3& dir, float maxDistance,
                                              const Vector3& center, float radius);
  // Box centred on the origin of its own frame, axis-aligned there.
  static std::optional<ShapeRayHit> RayBox(const Vector3& origin, const Vector3& dir, float maxDistance,
                                           const Vector3& halfExtents);
  // Capsule around the segment a-b.
  static std::optional<ShapeRayHit> RayCapsule(const Vector3& origin, const Vector3& dir, float maxDistance,
                                               const Vector3& a, const Vector3& b, float radius);
  // One-sided: only a ray against the front face (normal = cross(b - a, c - a)) hits.
  // `u`, `v` receive the barycentric weights of b and c.
  static std::optional<float> RayTriangle(const Vector3& origin, const Vector3& dir, float maxDistance,
                                          const Vector3& a, const Vector3& b, const Vector3& c, float* u = nullptr,
                                          float* v = nullptr);

  static Vector3 ClosestPointOnSegment(const Vector3& p, const Vector3& a, const Vector3& b);
  static Vector3 ClosestPointOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c);
  // Closest point of the solid box (the point itself when inside).
  static Vector3 ClosestPointOnBox(const Vector3& p, const Vector3& halfExtents);

  static bool IsFinite(const Vector3& v);
};

}  // namespace engine
