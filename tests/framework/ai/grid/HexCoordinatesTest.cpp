// Cube coordinates: the sum rule and its message, the text form, rotations through the six
// directions, and rounding of fractional points (halves to even, then the largest error fixed).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "framework/ai/grid/HexCoordinates.h"

namespace {

using Daruvex::Grid::HexCoordinates;

TEST(HexCoordinates, ComponentsThatDoNotSumToZeroAreRefusedWithTheMessage) {
  for (const auto& [q, r, s] : {std::array{1, 1, 1}, std::array{0, 0, 1},
                                std::array{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 2}}) {
    try {
      HexCoordinates c(q, r, s);
      ADD_FAILURE() << "accepted " << c.ToString();
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), "q + r + s must be 0");
    }
  }
  EXPECT_EQ(HexCoordinates(1, -1, 0).ToString(), "HexCoords(1,-1,0)");
  EXPECT_EQ(HexCoordinates(-12, 5, 7).ToString(), "HexCoords(-12,5,7)");
}

// Rotating a direction a sixth of a turn gives the next (left) or previous (right) one; sums,
// differences and multiples measure as expected.
TEST(HexCoordinates, RotationsWalkTheDirectionsAndArithmeticMeasures) {
  const auto& dirs = HexCoordinates::Directions();
  for (int i = 0; i < 6; ++i) {
    const HexCoordinates& d = dirs[static_cast<std::size_t>(i)];
    EXPECT_EQ(d.Length(), 1);
    EXPECT_EQ(d.RotateLeft(), dirs[static_cast<std::size_t>((i + 1) % 6)]) << i;
    EXPECT_EQ(d.RotateRight(), dirs[static_cast<std::size_t>((i + 5) % 6)]) << i;
  }
  const HexCoordinates a(3, -5, 2);
  const HexCoordinates b = a + dirs[0] * 4 + dirs[2] * 2;
  EXPECT_EQ(HexCoordinates::Distance(a, b), 6 - 2);  // directions 0 and 2 are 120 degrees apart
  EXPECT_EQ((b - a).Length(), HexCoordinates::Distance(a, b));
  EXPECT_EQ(a * -1, HexCoordinates(-3, 5, -2));
  EXPECT_EQ(HexCoordinates::Distance(a, a), 0);
}

TEST(HexCoordinates, HexRoundSendsHalvesToEvenThenFixesTheLargestError) {
  struct Case {
    float q, r, s;
    HexCoordinates expected;
  };
  const Case cases[] = {
      {0.4f, 0.3f, -0.7f, HexCoordinates(1, 0, -1)},      // rounds to (0, 0, -1); q errs most
      {0.5f, -0.5f, 0.0f, HexCoordinates(0, 0, 0)},       // halves to even, not away from zero
      {2.5f, -2.5f, 0.0f, HexCoordinates(2, -2, 0)},
      {1.5f, -1.5f, 0.0f, HexCoordinates(2, -2, 0)},
      {-0.75f, 0.375f, 0.375f, HexCoordinates(-1, 0, 1)},  // r and s err alike: s is recomputed
      {0.2f, -0.9f, 0.7f, HexCoordinates(0, -1, 1)},       // already sums to 0
      {-3.1f, 1.2f, 1.9f, HexCoordinates(-3, 1, 2)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HexCoordinates::HexRound(c.q, c.r, c.s), c.expected) << c.q << ", " << c.r << ", " << c.s;
  }
  EXPECT_THROW(HexCoordinates::HexRound(std::nanf(""), 0.0f, 0.0f), std::invalid_argument);
  EXPECT_THROW(HexCoordinates::HexRound(1e30f, -1e30f, 0.0f), std::invalid_argument);
}

}  // namespace
