/*
 * Samples the noise on a grid and at chosen points to check that it stays in 0..1, repeats for
 * equal input, changes smoothly and copes with NaN and huge coordinates.
 */
#include "engine/math/PerlinNoise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

TEST(PerlinNoise, StaysInUnitRangeAndVaries) {
  // These start at the opposite ends of the range, so the samples alone set the spread.
  float lo = 1, hi = 0;
  for (int i = 0; i < 200; ++i) {
    for (int j = 0; j < 200; ++j) {
      const float n = PerlinNoise(i * 0.137f - 13.0f, j * 0.173f + 5.0f);
      ASSERT_GE(n, 0.0f);
      ASSERT_LE(n, 1.0f);
      lo = std::min(lo, n);
      hi = std::max(hi, n);
    }
  }
  EXPECT_GT(hi - lo, 0.5f);
}

TEST(PerlinNoise, DeterministicAndSmooth) {
  EXPECT_EQ(PerlinNoise(3.7f, -1.2f), PerlinNoise(3.7f, -1.2f));
  EXPECT_FLOAT_EQ(PerlinNoise(4, 9), 0.5f);  // gradients vanish on the lattice
  for (float x = -3; x < 3; x += 0.1f) {
    EXPECT_LT(std::fabs(PerlinNoise(x + 0.001f, 0.5f) - PerlinNoise(x, 0.5f)), 0.01f) << x;
  }
  EXPECT_NE(PerlinNoise(0.3f, 0.7f), PerlinNoise(0.7f, 0.3f));
  EXPECT_FALSE(std::isnan(PerlinNoise(NAN, 1e30f)));
}

}  // namespace
}  // namespace engine
