/*
 * Checks the generator's repeatability and the limits of its draws. Integer ranges leave out the
 * upper bound while float ranges may reach both ends, and the two differ on reversed bounds as
 * well. Seeds are fixed, so the statistical checks give the same outcome on each run.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

namespace engine {
namespace {

TEST(Random, SameSeedSameSequence) {
  Random a(42), b(42), c(43);
  std::vector<int> first, second, other;
  for (int i = 0; i < 100; ++i) {
    first.push_back(a.Range(0, 1000));
    second.push_back(b.Range(0, 1000));
    other.push_back(c.Range(0, 1000));
  }
  EXPECT_EQ(first, second);
  EXPECT_NE(first, other);
  a.Seed(42);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000), first[i]);
}

TEST(Random, SharedSourceCanBePinned) {
  // Reseeds the one shared generator, whose state then carries over to whatever uses it next in
  // this process.
  Random::Shared().Seed(7);
  Random reference(7);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Shared().Value(), reference.Value());
  EXPECT_EQ(&Random::Shared(), &Random::Shared());
}

TEST(Random, IntRangeExcludesUpperBound) {
  Random rng(1);
  std::set<int> seen;
  for (int i = 0; i < 5000; ++i) {
    const int v = rng.Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  EXPECT_EQ(rng.Range(5, 5), 5);
  // An empty or reversed integer range yields the first argument.
  EXPECT_EQ(rng.Range(5, 3), 5);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(rng.Range(9, 10), 9);
  // max - min does not fit in an int, so the span needs wider or unsigned arithmetic.
  const int wide = rng.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(Random, FloatRangeIncludesBothEnds) {
  Random rng(2);
  float lo = 10, hi = -10;
  for (int i = 0; i < 100000; ++i) {
    const float v = rng.Range(-1.5f, 2.5f);
    ASSERT_GE(v, -1.5f);
    ASSERT_LE(v, 2.5f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  // About 25 of the 100000 draws fall within 0.001 of each end, as 0.001 / 4 * 100000 = 25.
  EXPECT_LT(lo, -1.499f);
  EXPECT_GT(hi, 2.499f);
  EXPECT_EQ(rng.Range(3.0f, 3.0f), 3.0f);
  for (int i = 0; i < 100; ++i) {
    const float reversed = rng.Range(4.0f, 1.0f);
    ASSERT_GE(reversed, 1.0f);
    ASSERT_LE(reversed, 4.0f);
    const float unit = rng.Value();
    ASSERT_GE(unit, 0.0f);
    ASSERT_LE(unit, 1.0f);
  }
  // The width of this range overflows float to infinity, so min + t * (max - min) would not stay
  // finite.
  const float huge = rng.Range(-std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
  EXPECT_TRUE(std::isfinite(huge));
}

TEST(Random, GeometricDraws) {
  Random rng(3);
  Vector3 sum(0);
  for (int i = 0; i < 2000; ++i) {
    ASSERT_LE(glm::length(rng.InsideUnitSphere()), 1.0f);
    ASSERT_LE(glm::length(rng.InsideUnitCircle()), 1.0f);
    const Vector3 onSphere = rng.OnUnitSphere();
    ASSERT_NEAR(glm::length(onSphere), 1.0f, 1e-5f);
    sum += onSphere;
    ASSERT_NEAR(glm::length(rng.RotationUniform()), 1.0f, 1e-5f);
  }
  // Uniform directions average out near the centre.
  EXPECT_LT(glm::length(sum / 2000.0f), 0.1f);
}

}  // namespace
}  // namespace engine
