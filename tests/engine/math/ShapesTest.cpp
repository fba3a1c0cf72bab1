/*
 * Checks rays, planes, rectangles and boxes with shapes whose answers can be worked out by hand.
 * The hit tables share RayCase and ExpectHit: a distance means a hit, an empty optional a miss,
 * and distances are true lengths because Ray normalises its direction. Boundaries are not alike: a
 * Rect leaves out its max edges and a mere touch, while Bounds counts both its faces and touching
 * boxes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "tests/engine/math/NearMatchers.h"

namespace engine {
namespace {
using testing_support::Near;

struct RayCase {
  const char* name;
  Vector3 origin, direction;
  std::optional<float> expected;
};

// The presence check must come first and must be an ASSERT: it leaves this function on a mismatch,
// so actual is never dereferenced when empty.
void ExpectHit(std::optional<float> actual, std::optional<float> expected, const char* name) {
  ASSERT_EQ(actual.has_value(), expected.has_value()) << name;
  if (expected) {
    EXPECT_NEAR(*actual, *expected, 1e-4f) << name;
  }
}

TEST(Ray, NormalisesDirection) {
  const Ray ray(Vector3(1, 0, 0), Vector3(0, 0, 5));
  EXPECT_TRUE(Near(ray.Direction(), Vec3::forward));
  EXPECT_TRUE(Near(ray.GetPoint(2), Vector3(1, 0, 2)));
  // A zero direction stays zero, so every point on such a ray is its origin.
  EXPECT_EQ(Ray(Vec3::one, Vec3::zero).GetPoint(3), Vec3::one);
}

TEST(Plane, DistanceSideAndClosestPoint) {
  // The normal is normalised on construction, and the plane's distance is -dot(normal, point) =
  // -2, so a point's signed distance is its y minus 2.
  const Plane plane(Vector3(0, 3, 0), Vector3(0, 2, 0));
  EXPECT_TRUE(Near(plane.Normal(), Vec3::up));
  EXPECT_FLOAT_EQ(plane.Distance(), -2);
  EXPECT_FLOAT_EQ(plane.GetDistanceToPoint(Vector3(7, 5, 1)), 3);
  EXPECT_FLOAT_EQ(plane.GetDistanceToPoint(Vector3(0, -1, 0)), -3);
  EXPECT_TRUE(plane.GetSide(Vector3(0, 5, 0)));
  EXPECT_FALSE(plane.GetSide(Vector3(0, 1, 0)));
  EXPECT_FALSE(plane.SameSide(Vector3(0, 5, 0), Vector3(0, 1, 0)));
  EXPECT_TRUE(Near(plane.ClosestPointOnPlane(Vector3(1, 9, 3)), Vector3(1, 2, 3)));
  EXPECT_FLOAT_EQ(plane.Flipped().GetDistanceToPoint(Vector3(7, 5, 1)), -3);
}

TEST(Plane, FromThreePointsUsesCrossOfEdges) {
  // (b - a) x (c - a) = (0, 0, 1) x (1, 0, 0) = (0, 1, 0); swapping two points would turn the
  // normal round.
  const Plane plane(Vector3(0, 1, 0), Vector3(0, 1, 1), Vector3(1, 1, 0));
  EXPECT_TRUE(Near(plane.Normal(), Vec3::up));
  EXPECT_NEAR(plane.GetDistanceToPoint(Vec3::zero), -1, 1e-6f);
}

TEST(Plane, Raycast) {
  const Plane ground(Vec3::up, Vec3::zero);
  // The slanted ray has the unit direction (0.8, -0.6, 0), so it drops 3 after 3 / 0.6 = 5.
  const RayCase cases[] = {
      {"straight down", {0, 5, 0}, {0, -1, 0}, 5.0f},
      {"slanted", {0, 3, 0}, {4, -3, 0}, 5.0f},
      {"from below", {0, -2, 0}, {0, 1, 0}, 2.0f},
      {"starts on the plane", {1, 0, 1}, {0, -1, 0}, 0.0f},
      {"points away", {0, 5, 0}, {0, 1, 0}, std::nullopt},
      {"parallel", {0, 5, 0}, {1, 0, 0}, std::nullopt},
  };
  for (const auto& c : cases) ExpectHit(ground.Raycast(Ray(c.origin, c.direction)), c.expected, c.name);
  const Plane degenerate(Vec3::zero, Vec3::zero);
  EXPECT_FALSE(degenerate.Raycast(Ray(Vec3::zero, Vec3::up)).has_value());
}

TEST(Plane, SignedRayDistanceIsNegativeBehindAndZeroWhenParallel) {
  const Plane ground(Vec3::up, Vec3::zero);
  EXPECT_FLOAT_EQ(ground.SignedRayDistance(Ray(Vector3(0, 3, 0), Vector3(4, -3, 0))), 5.0f);
  EXPECT_FLOAT_EQ(ground.SignedRayDistance(Ray(Vector3(0, 5, 0), Vector3(0, 1, 0))), -5.0f);  // points away
  // Zero can mean parallel here as well as a start on the plane; Raycast tells these apart.
  EXPECT_EQ(ground.SignedRayDistance(Ray(Vector3(0, 5, 0), Vector3(1, 0, 0))), 0.0f);
}

TEST(Rect, EdgesContainmentAndOverlap) {
  const Rect r(1, 2, 4, 6);
  EXPECT_EQ(r.Max(), Vector2(5, 8));
  EXPECT_EQ(r.Center(), Vector2(3, 5));
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 8), r);
  EXPECT_TRUE(r.Contains(Vector2(1, 2)));   // min edges inside
  EXPECT_FALSE(r.Contains(Vector2(5, 3)));  // max edges outside
  EXPECT_TRUE(r.Overlaps(Rect(4, 7, 10, 10)));
  EXPECT_FALSE(r.Overlaps(Rect(5, 2, 1, 1)));  // touching only
  // Covers the same area as r from the opposite corner; Contains honours the negative size only
  // when the flag is true.
  const Rect flipped(5, 8, -4, -6);
  EXPECT_FALSE(flipped.Contains(Vector2(3, 5)));
  EXPECT_TRUE(flipped.Contains(Vector2(3, 5), true));
  EXPECT_TRUE(flipped.Overlaps(r, true));
  Rect moved = r;
  moved.SetCenter(Vector2(0, 0));
  EXPECT_EQ(moved, Rect(-2, -3, 4, 6));
}

TEST(Bounds, EncapsulateAndExpand) {
  Bounds b(Vec3::zero, Vector3(2, 2, 2));
  b.Encapsulate(Vector3(3, 0, 0));
  EXPECT_EQ(b.Min(), Vector3(-1, -1, -1));
  EXPECT_EQ(b.Max(), Vector3(3, 1, 1));
  EXPECT_EQ(b.center, Vector3(1, 0, 0));
  b.Encapsulate(Bounds(Vector3(0, 0, -5), Vector3(1, 1, 1)));
  EXPECT_EQ(b.Min(), Vector3(-1, -1, -5.5f));
  // Expand adds to the full size, so 2 moves each face out by 1.
  b.Expand(2);
  EXPECT_EQ(b.Max(), Vector3(4, 2, 2));
  Bounds s;
  s.SetMinMax(Vector3(1, 2, 3), Vector3(3, 6, 9));
  EXPECT_EQ(s.center, Vector3(2, 4, 6));
  EXPECT_EQ(s.Size(), Vector3(2, 4, 6));
}

TEST(Bounds, ContainsIntersectsAndClosestPoint) {
  const Bounds b(Vec3::zero, Vector3(2, 2, 2));
  EXPECT_TRUE(b.Contains(Vector3(1, 1, 1)));  // faces count as inside
  EXPECT_FALSE(b.Contains(Vector3(1.01f, 0, 0)));
  EXPECT_TRUE(b.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));  // touching
  EXPECT_FALSE(b.Intersects(Bounds(Vector3(2.1f, 0, 0), Vector3(2, 2, 2))));
  EXPECT_EQ(b.ClosestPoint(Vector3(5, 0.5f, -3)), Vector3(1, 0.5f, -1));
  EXPECT_EQ(b.ClosestPoint(Vector3(0.5f, 0, 0)), Vector3(0.5f, 0, 0));
  // The nearest point is (1, 1, 0), and 3 * 3 + 4 * 4 = 25.
  EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(4, 5, 0)), 25);
  EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(0.5f, 0, 0)), 0);
}

TEST(Bounds, IntersectRay) {
  const Bounds box(Vec3::zero, Vector3(2, 2, 2));
  // On the diagonal the box begins 4 further on in each axis, a length of 4 * sqrt(3). The grazing
  // ray has y exactly on a face and no movement in y, where a slab test would meet 0 / 0.
  const RayCase cases[] = {
      {"head on", {-5, 0, 0}, {1, 0, 0}, 4.0f},
      {"from inside", {0.5f, 0, 0}, {0, 1, 0}, 0.0f},
      {"diagonal to corner", {-5, -5, -5}, {1, 1, 1}, 4 * std::sqrt(3.0f)},
      {"grazing a face", {-5, 1, 0}, {1, 0, 0}, 4.0f},
      {"passes beside", {-5, 3, 0}, {1, 0, 0}, std::nullopt},
      {"points away", {-5, 0, 0}, {-1, 0, 0}, std::nullopt},
      {"misses by angle", {-5, 0, 0}, {1, 1, 0}, std::nullopt},
  };
  for (const auto& c : cases) ExpectHit(box.IntersectRay(Ray(c.origin, c.direction)), c.expected, c.name);
}

}  // namespace
}  // namespace engine
