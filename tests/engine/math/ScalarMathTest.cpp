/*
 * Fixes the edge behaviour of the scalar helpers: which end of a range is included, where results
 * clamp or saturate, and what NaN, zero lengths and equal bounds give. The wrapping and rounding
 * tests are tables run through one check, with the inputs streamed on failure.
 */
#include "engine/math/ScalarMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

struct BinaryCase {
  float a;
  float b;
  float expected;
};

// The range is (-180, 180], so a half turn is +180 from either side: 180 to 0 gives 180, not -180.
TEST(ScalarMath, DeltaAngleIsShortestDifferenceInHalfOpenRange) {
  const BinaryCase cases[] = {
      {0, 90, 90},    {90, 0, -90},  {350, 10, 20},   {10, 350, -20}, {0, 180, 180},
      {180, 0, 180},  {0, 540, 180}, {0, -190, 170},  {720, 0, 0},    {-170, 170, -20},
  };
  for (const auto& c : cases) EXPECT_NEAR(DeltaAngle(c.a, c.b), c.expected, 1e-4f) << c.a << " -> " << c.b;
}

// -1e-8 + 360 rounds to 360 in float, which lies outside the range, so that case must wrap to 0. A
// length of zero or less gives 0.
TEST(ScalarMath, RepeatWrapsIntoHalfOpenRange) {
  const BinaryCase cases[] = {
      {370, 360, 10}, {-10, 360, 350}, {720, 360, 0}, {-1e-8f, 360, 0}, {2.5f, 1, 0.5f}, {5, 0, 0}, {5, -2, 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(Repeat(c.a, c.b), c.expected, 1e-4f) << c.a << " mod " << c.b;
}

// The wave repeats every 2 * length: 7 over 3 is 1 in the period of 6, and -1 becomes 5, which
// folds back to 6 - 5 = 1.
TEST(ScalarMath, PingPongBouncesBetweenZeroAndLength) {
  const BinaryCase cases[] = {{0, 3, 0}, {2, 3, 2}, {3, 3, 3}, {4, 3, 2}, {6, 3, 0}, {7, 3, 1}, {-1, 3, 1}, {1, 0, 0}};
  for (const auto& c : cases) EXPECT_NEAR(PingPong(c.a, c.b), c.expected, 1e-4f) << c.a << " over " << c.b;
}

TEST(ScalarMath, RoundSendsExactHalvesToEven) {
  struct Case {
    float in;
    int expected;
  };
  const Case cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0}, {1.5f, 2}, {-0.5f, 0},
                        {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}, {-0.4f, 0}, {7.0f, 7}};
  for (const auto& c : cases) {
    EXPECT_EQ(RoundToInt(c.in), c.expected) << c.in;
    EXPECT_EQ(Round(c.in), static_cast<float>(c.expected)) << c.in;
  }
}

TEST(ScalarMath, IntConversionsSaturateAndRejectNaN) {
  EXPECT_EQ(FloorToInt(-0.5f), -1);
  EXPECT_EQ(CeilToInt(-0.5f), 0);
  EXPECT_EQ(CeilToInt(1.01f), 2);
  // Casting an out-of-range float to int is undefined behaviour, so the limits have to be applied
  // before the cast.
  EXPECT_EQ(RoundToInt(1e20f), std::numeric_limits<int>::max());
  EXPECT_EQ(FloorToInt(-1e20f), std::numeric_limits<int>::min());
  EXPECT_EQ(RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(ScalarMath, LerpsClampOnlyWhereTheyShould) {
  EXPECT_FLOAT_EQ(Lerp(0, 10, 2), 10);
  EXPECT_FLOAT_EQ(Lerp(0, 10, -1), 0);
  EXPECT_FLOAT_EQ(LerpUnclamped(0, 10, 2), 20);
  EXPECT_FLOAT_EQ(InverseLerp(10, 20, 15), 0.5f);
  EXPECT_FLOAT_EQ(InverseLerp(10, 20, 30), 1);
  EXPECT_FLOAT_EQ(InverseLerp(5, 5, 5), 0);
  EXPECT_FLOAT_EQ(SmoothStep(0, 10, 0.5f), 5);
  // The cubic gives 3 * 0.0625 - 2 * 0.015625 = 0.15625.
  EXPECT_FLOAT_EQ(SmoothStep(0, 10, 0.25f), 10 * 0.15625f);
  EXPECT_FLOAT_EQ(SmoothStep(0, 10, 3), 10);
}

TEST(ScalarMath, AngleFunctionsGoTheShortWayRound) {
  // The result is not wrapped: 350 plus half of the 20 degree difference is 360, not 0.
  EXPECT_NEAR(LerpAngle(350, 10, 0.5f), 360, 1e-4f);
  EXPECT_NEAR(LerpAngle(10, 350, 0.5f), 0, 1e-4f);
  EXPECT_NEAR(MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
  EXPECT_NEAR(MoveTowardsAngle(350, 10, 50), 10, 1e-4f);
  EXPECT_FLOAT_EQ(MoveTowards(0, 10, 3), 3);
  EXPECT_FLOAT_EQ(MoveTowards(0, -10, 30), -10);
}

TEST(ScalarMath, ClampSignAndApproximately) {
  EXPECT_FLOAT_EQ(Clamp(std::numeric_limits<float>::quiet_NaN(), 1.0f, 2.0f), 1);
  EXPECT_EQ(Clamp(7, 0, 5), 5);
  EXPECT_FLOAT_EQ(Sign(0), 1);
  EXPECT_FLOAT_EQ(Sign(-0.1f), -1);
  EXPECT_TRUE(Approximately(0, 0));
  // The tolerance grows with the values: 0.5 is accepted at a million, but 0.00001 is refused at
  // one.
  EXPECT_TRUE(Approximately(1000000.0f, 1000000.5f));
  EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Approximately(1.0f, 1.00001f));
  EXPECT_FALSE(Approximately(0.0f, 1e-30f));
  EXPECT_FLOAT_EQ(kRad2Deg, 57.29578f);
  EXPECT_NEAR(90 * kDeg2Rad, 1.5707964f, 1e-7f);
}

}  // namespace
}  // namespace engine
