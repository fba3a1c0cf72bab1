/*
 * Checks ApplyEase as a pure function from progress to eased value. A parameterised test pins both
 * ends and the midpoint of each listed ease, and two plain tests cover progress outside 0 to 1 and
 * the up and down runs of FLASH.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;

struct EaseCase {
  Ease ease;
  float atHalf;
};

class EaseAt : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseAt, StartsAtZeroEndsAtOneAndPassesTheHalfwayValue) {
  const EaseCase c = GetParam();
  EXPECT_FLOAT_EQ(engine::ApplyEase(c.ease, 0.0f), 0.0f) << engine::ToString(c.ease);
  // Looser than the checks at the ends, because the halfway values are rounded by hand.
  EXPECT_NEAR(engine::ApplyEase(c.ease, 0.5f), c.atHalf, 1e-4f) << engine::ToString(c.ease);
  EXPECT_FLOAT_EQ(engine::ApplyEase(c.ease, 1.0f), 1.0f) << engine::ToString(c.ease);
}

// Halfway values worked by hand: OUT_BACK 0.25 * (2.70158 * -0.5 + 1.70158) + 1; IN_ELASTIC
// -(2^-5 * sin((-0.5 - 0.075) * 2pi / 0.3)); FLASH with three flashes is on its way back down.
INSTANTIATE_TEST_SUITE_P(Eases, EaseAt,
                         ::testing::Values(EaseCase{Ease::LINEAR, 0.5f}, EaseCase{Ease::OUT_QUAD, 0.75f},
                                           EaseCase{Ease::IN_QUAD, 0.25f}, EaseCase{Ease::IN_OUT_QUAD, 0.5f},
                                           EaseCase{Ease::OUT_BACK, 1.0876975f},
                                           EaseCase{Ease::IN_ELASTIC, -0.015625f}, EaseCase{Ease::FLASH, 0.5f},
                                           EaseCase{Ease::IN_CUBIC, 0.125f}, EaseCase{Ease::OUT_CUBIC, 0.875f},
                                           EaseCase{Ease::IN_OUT_SINE, 0.5f}, EaseCase{Ease::OUT_BOUNCE, 0.765625f}),
                         [](const ::testing::TestParamInfo<EaseCase>& info) {
                           // Names each case after its ease. Test names must be unique, so an ease
                           // can be listed only once.
                           return std::string(engine::ToString(info.param.ease));
                         });

// OUT_BACK and IN_ELASTIC leave the 0 to 1 range on their own, so it is the progress that is
// clamped and not the result. NaN fails every ordered comparison, so it needs its own check.
TEST(Ease, ProgressOutsideZeroToOneIsClampedAndNanReadsAsStart) {
  EXPECT_FLOAT_EQ(engine::ApplyEase(Ease::OUT_BACK, -3.0f), 0.0f);
  EXPECT_FLOAT_EQ(engine::ApplyEase(Ease::IN_ELASTIC, 7.0f), 1.0f);
  EXPECT_FLOAT_EQ(engine::ApplyEase(Ease::LINEAR, std::nanf("")), 0.0f);
}

TEST(Ease, FlashRunsUpAndDownOverItsFlashes) {
  engine::EaseSettings s;
  // Three runs of a third each: up, down, up. Sampling just before a turn gives 3 * (1/3 - 0.0001)
  // = 0.9997, and 5/6 is the middle of the last run.
  s.flashes = 3;
  EXPECT_NEAR(engine::ApplyEase(Ease::FLASH, 1.0f / 3.0f - 1e-4f, s), 1.0f, 1e-3f);  // top of the first run
  EXPECT_NEAR(engine::ApplyEase(Ease::FLASH, 2.0f / 3.0f - 1e-4f, s), 0.0f, 1e-3f);  // back at the start
  EXPECT_NEAR(engine::ApplyEase(Ease::FLASH, 5.0f / 6.0f, s), 0.5f, 1e-3f);
}

}  // namespace
