/*
 * Pins the name hash to known 32-bit FNV-1a values and checks that bone names convert both ways.
 */
#include "engine/animation/AnimatorHash.h"

#include <gtest/gtest.h>

#include "engine/animation/HumanBone.h"

namespace engine {
namespace {

TEST(AnimatorHash, IsFnv1a32AsSignedInt) {
  // Reference values of 32-bit FNV-1a.
  EXPECT_EQ(AnimatorHash(""), static_cast<int>(2166136261u));
  // Above INT_MAX, so the signed result is negative: -468965076.
  EXPECT_EQ(AnimatorHash("a"), static_cast<int>(0xe40c292cu));
  EXPECT_EQ(AnimatorHash("foobar"), static_cast<int>(0xbf9cf968u));
}

TEST(AnimatorHash, SameNameSameHashDifferentNamesDiffer) {
  // The second string is joined at run time, so equality must come from the characters and not
  // from a shared literal.
  EXPECT_EQ(AnimatorHash("Shoot"), AnimatorHash(std::string("Sho") + "ot"));
  EXPECT_NE(AnimatorHash("Shoot"), AnimatorHash("shoot"));
  EXPECT_NE(AnimatorHash("AgentState"), AnimatorHash("AgentPose"));
}

TEST(HumanBone, NamesRoundTrip) {
  for (int i = 0; i < kHumanBoneCount; ++i) {
    const auto bone = static_cast<HumanBone>(i);
    ASSERT_EQ(HumanBoneFromName(ToString(bone)), bone) << i;
  }
  // Names are case-sensitive, and an unknown one gives an empty optional.
  EXPECT_EQ(HumanBoneFromName("LeftFoot"), HumanBone::LEFT_FOOT);
  EXPECT_FALSE(HumanBoneFromName("Tail").has_value());
  EXPECT_FALSE(HumanBoneFromName("head").has_value());
}

}  // namespace
}  // namespace engine
