/*
 * Computes where rays enter simple shapes and which point of a shape lies nearest to a given
 * point. The ray tests share one contract: directions have unit length, distances run from 0 to
 * maxDistance, and an empty optional means no hit. The sphere and box tests add a normal to the
 * templated ball and slab solvers, and the capsule test combines two sphere tests with a cylinder
 * quadratic. No state is kept between calls.
 */
#include "engine/physics/ShapeMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

bool ShapeMath::IsFinite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

template <glm::length_t N>
std::optional<float> ShapeMath::RayBallDistance(const glm::vec<N, float>& origin, const glm::vec<N, float>& dir,
                                                float maxDistance, const glm::vec<N, float>& center, float radius) {
  // Solves t² + 2bt + c = 0 for the smaller root, which relies on dir having unit length. Origin
  // (-3, 0), direction (1, 0) and a unit circle at the origin give c = 8, b = -3, disc = 1 and t =
  // 2.
  const glm::vec<N, float> m = origin - center;
  const float c = glm::dot(m, m) - radius * radius;
  if (c <= 0.0f) return std::nullopt;  // starts inside or on the surface
  const float b = glm::dot(m, dir);
  if (b > 0.0f) return std::nullopt;  // pointing away
  const float disc = b * b - c;
  if (disc < 0.0f) return std::nullopt;
  const float t = -b - std::sqrt(disc);
  if (t < 0.0f || t > maxDistance) return std::nullopt;
  return t;
}

// The template bodies live in this source file, so other sources can link only against the
// dimensions instantiated here.
template std::optional<float> ShapeMath::RayBallDistance<2>(const Vector2&, const Vector2&, float, const Vector2&,
                                                            float);
template std::optional<float> ShapeMath::RayBallDistance<3>(const Vector3&, const Vector3&, float, const Vector3&,
                                                            float);

template <glm::length_t N>
std::optional<SlabEntry> ShapeMath::RaySlabs(const glm::vec<N, float>& origin, const glm::vec<N, float>& dir,
                                             float maxDistance, const glm::vec<N, float>& half) {
  // Keeps the latest entry and earliest exit over the axes. With half (1, 1), origin (-3, -2) and
  // direction (0.8, 0.6), x spans 2.5 to 5 and y about 1.67 to 5, so the ray enters through the -x
  // face at 2.5.
  float tMin = -std::numeric_limits<float>::infinity();
  float tMax = std::numeric_limits<float>::infinity();
  int axis = -1;
  float sign = 0.0f;
  for (int i = 0; i < static_cast<int>(N); ++i) {
    // A ray parallel to this slab never crosses its faces: it misses if it starts outside them,
    // otherwise the axis sets no limit. This also avoids dividing by zero.
    if (std::fabs(dir[i]) < 1e-12f) {
      if (origin[i] < -half[i] || origin[i] > half[i]) return std::nullopt;
      continue;
    }
    const float inv = 1.0f / dir[i];
    float t1 = (-half[i] - origin[i]) * inv;
    float t2 = (half[i] - origin[i]) * inv;
    float s = -1.0f;  // entering through the face on the negative side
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
  // tMin below zero: the ray starts inside (or the box lies behind it).
  if (axis < 0 || tMin > tMax || tMin < 0.0f || tMin > maxDistance) return std::nullopt;
  return SlabEntry{tMin, axis, sign};
}

template std::optional<SlabEntry> ShapeMath::RaySlabs<2>(const Vector2&, const Vector2&, float, const Vector2&);
template std::optional<SlabEntry> ShapeMath::RaySlabs<3>(const Vector3&, const Vector3&, float, const Vector3&);

std::optional<ShapeRayHit> ShapeMath::RaySphere(const Vector3& origin, const Vector3& dir, float maxDistance,
                                                const Vector3& center, float radius) {
  const std::optional<float> t = RayBallDistance(origin, dir, maxDistance, center, radius);
  if (!t) return std::nullopt;
  ShapeRayHit hit;
  hit.distance = *t;
  hit.normal = glm::normalize(origin + dir * *t - center);
  return hit;
}

std::optional<ShapeRayHit> ShapeMath::RayBox(const Vector3& origin, const Vector3& dir, float maxDistance,
                                             const Vector3& half) {
  const std::optional<SlabEntry> entry = RaySlabs(origin, dir, maxDistance, half);
  if (!entry) return std::nullopt;
  ShapeRayHit hit;
  hit.distance = entry->distance;
  // The other two components stay zero from the default, so the normal is already unit length.
  hit.normal[entry->axis] = entry->sign;
  return hit;
}

std::optional<ShapeRayHit> ShapeMath::RayCapsule(const Vector3& origin, const Vector3& dir, float maxDistance,
                                                 const Vector3& a, const Vector3& b, float radius) {
  const Vector3 onAxis = ClosestPointOnSegment(origin, a, b);
  // Origins inside must be rejected for the whole capsule here: one inside the middle section can
  // lie outside both end spheres, which would then report a false hit.
  if (glm::dot(origin - onAxis, origin - onAxis) <= radius * radius) return std::nullopt;

  std::optional<ShapeRayHit> best;
  auto keep = [&](const std::optional<ShapeRayHit>& h) {
    if (h && (!best || h->distance < best->distance)) best = h;
  };
  keep(RaySphere(origin, dir, maxDistance, a, radius));
  keep(RaySphere(origin, dir, maxDistance, b, radius));

  // The side of the cylinder between the caps.
  const Vector3 axisVec = b - a;
  const float len2 = glm::dot(axisVec, axisVec);
  // With a and b practically equal the capsule is a sphere, and the end tests above already cover
  // it.
  if (len2 > 1e-12f) {
    const float len = std::sqrt(len2);
    const Vector3 n = axisVec / len;
    const Vector3 m = origin - a;
    // Dropping the parts along the axis turns the cylinder into a circle problem. For a = (0, 0,
    // 0), b = (0, 2, 0), radius 0.5 and a ray from (-3, 1, 0) along +x, qa = 1, qb = -3, qc =
    // 8.75, so t = 2.5.
    const Vector3 dPerp = dir - n * glm::dot(dir, n);
    const Vector3 mPerp = m - n * glm::dot(m, n);
    const float qa = glm::dot(dPerp, dPerp);
    const float qb = glm::dot(mPerp, dPerp);
    const float qc = glm::dot(mPerp, mPerp) - radius * radius;
    // A ray parallel to the axis can only enter through an end sphere.
    if (qa > 1e-12f) {
      const float disc = qb * qb - qa * qc;
      if (disc >= 0.0f) {
        const float t = (-qb - std::sqrt(disc)) / qa;
        if (t >= 0.0f && t <= maxDistance) {
          const Vector3 p = origin + dir * t;
          const float s = glm::dot(p - a, n);
          // The quadratic describes an endless cylinder; hits beyond either end belong to the
          // spheres.
          if (s >= 0.0f && s <= len) {
            ShapeRayHit h;
            h.distance = t;
            h.normal = glm::normalize(p - (a + n * s));
            keep(h);
          }
        }
      }
    }
  }
  return best;
}

std::optional<float> ShapeMath::RayTriangle(const Vector3& origin, const Vector3& dir, float maxDistance,
                                            const Vector3& a, const Vector3& b, const Vector3& c, float* uOut,
                                            float* vOut) {
  const Vector3 e1 = b - a;
  const Vector3 e2 = c - a;
  const Vector3 n = glm::cross(e1, e2);
  // Back faces and edge-on rays never hit.
  if (glm::dot(dir, n) >= 0.0f) return std::nullopt;
  // Solves for the barycentric weights and the distance together. For a = (0, 0, 0), b = (1, 0,
  // 0), c = (0, 1, 0) and a ray from (0.25, 0.25, 2) along -z, det = 1, u = v = 0.25 and t = 2.
  const Vector3 p = glm::cross(dir, e2);
  const float det = glm::dot(e1, p);
  if (std::fabs(det) < 1e-12f) return std::nullopt;
  const float inv = 1.0f / det;
  const Vector3 s = origin - a;
  const float u = glm::dot(s, p) * inv;
  if (u < 0.0f || u > 1.0f) return std::nullopt;
  const Vector3 q = glm::cross(s, e1);
  const float v = glm::dot(dir, q) * inv;
  if (v < 0.0f || u + v > 1.0f) return std::nullopt;
  const float t = glm::dot(e2, q) * inv;
  if (t < 0.0f || t > maxDistance) return std::nullopt;
  if (uOut) *uOut = u;
  if (vOut) *vOut = v;
  return t;
}

Vector3 ShapeMath::ClosestPointOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
  const Vector3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // A segment of almost no length counts as the point a, which keeps the division below valid.
  if (len2 <= 1e-12f) return a;
  const float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
  return a + ab * t;
}

Vector3 ShapeMath::ClosestPointOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
  // By Voronoi regions of the vertices, edges and face.
  const Vector3 ab = b - a, ac = c - a, ap = p - a;
  // Without area the regions divide by zero: the triangle is its edges then.
  const Vector3 n = glm::cross(ab, ac);
  // Scaling by both edge lengths makes this a test of the angle at a, not of size, so tiny but
  // well-shaped triangles pass.
  if (glm::dot(n, n) <= 1e-12f * glm::dot(ab, ab) * glm::dot(ac, ac)) {
    Vector3 best = ClosestPointOnSegment(p, a, b);
    for (const Vector3& q : {ClosestPointOnSegment(p, b, c), ClosestPointOnSegment(p, c, a)}) {
      if (glm::dot(q - p, q - p) < glm::dot(best - p, best - p)) best = q;
    }
    return best;
  }
  const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
  if (d1 <= 0.0f && d2 <= 0.0f) return a;
  const Vector3 bp = p - b;
  const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
  if (d3 >= 0.0f && d4 <= d3) return b;
  // vc, vb and va are the unnormalised weights of c, b and a; one that is not positive puts p
  // beyond the opposite edge. With a = (0, 0, 0), b = (4, 0, 0), c = (0, 4, 0) and p = (1, -2, 5),
  // vc = -128 and the result is (1, 0, 0).
  const float vc = d1 * d4 - d3 * d2;
  if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
  const Vector3 cp = p - c;
  const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
  if (d6 >= 0.0f && d5 <= d6) return c;
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  const float denom = 1.0f / (va + vb + vc);
  return a + ab * (vb * denom) + ac * (vc * denom);
}

Vector3 ShapeMath::ClosestPointOnBox(const Vector3& p, const Vector3& h) {
  // Half extents must not be negative, since std::clamp needs its lower bound at or below the
  // upper.
  return Vector3(std::clamp(p.x, -h.x, h.x), std::clamp(p.y, -h.y, h.y), std::clamp(p.z, -h.z, h.z));
}

}  // namespace engine
