/*
 * Tests AnimationCurve by comparing Evaluate with values worked out by hand, for the factories,
 * Hermite segments, wrap modes and edits of the key list. Before the first key and after the last
 * a curve holds the end value unless preWrapMode or postWrapMode is changed.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

struct TimeValue {
  float time;
  float expected;
};

void ExpectCurve(const AnimationCurve& curve, std::initializer_list<TimeValue> cases) {
  for (const auto& c : cases) EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-4f) << "t = " << c.time;
}

TEST(AnimationCurve, LinearAndEaseFactories) {
  ExpectCurve(AnimationCurve::Linear(0, 0, 2, 10), {{1, 5}, {0.5f, 2.5f}, {-1, 0}, {3, 10}, {2, 10}});
  // Flat ends: h01(s) = 3s^2 - 2s^3.
  ExpectCurve(AnimationCurve::EaseInOut(0, 0, 1, 1), {{0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}});
  ExpectCurve(AnimationCurve::Constant(0, 4, 7), {{-1, 7}, {2, 7}, {9, 7}});
  // Both ends lie at time 1, so there is no span to divide by; the curve must still give a plain
  // value, the 5 of the second end.
  ExpectCurve(AnimationCurve::Linear(1, 0, 1, 5), {{0, 5}, {3, 5}});
}

TEST(AnimationCurve, HermiteUsesTangentsPerUnitTime) {
  // dt = 2, m0 = 2 * 2 = 4, m1 = -1 * 2 = -2; at s = 0.5: 0.125 * 4 + 0.5 * 1 - 0.125 * -2 = 1.25.
  const AnimationCurve curve({Keyframe{0, 0, 0, 2}, Keyframe{2, 1, -1, 0}});
  ExpectCurve(curve, {{1, 1.25f}, {0, 0}, {2, 1}});
  // Stepped keys hold the left value.
  const float inf = std::numeric_limits<float>::infinity();
  const AnimationCurve stepped({Keyframe{0, 3, 0, inf}, Keyframe{1, 8, inf, 0}});
  ExpectCurve(stepped, {{0.5f, 3}, {0.99f, 3}, {1, 8}});
}

TEST(AnimationCurve, WrapModes) {
  AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
  ExpectCurve(curve, {{1.25f, 1}, {-0.25f, 0}});
  curve.preWrapMode = CurveWrapMode::Loop;
  curve.postWrapMode = CurveWrapMode::Loop;
  ExpectCurve(curve, {{1.25f, 0.25f}, {-0.25f, 0.75f}, {3.5f, 0.5f}});
  curve.preWrapMode = CurveWrapMode::PingPong;
  curve.postWrapMode = CurveWrapMode::PingPong;
  // Every second pass runs backwards: 1.25 reads as 2 - 1.25 = 0.75, 2.25 is a quarter into a
  // forward pass again, and -0.25 mirrors to 0.25.
  ExpectCurve(curve, {{1.25f, 0.75f}, {2.25f, 0.25f}, {-0.25f, 0.25f}});
  // Keys need not start at zero.
  AnimationCurve offset = AnimationCurve::Linear(10, 0, 12, 4);
  offset.postWrapMode = CurveWrapMode::Loop;
  // The span is 2, so 13 wraps to 11, halfway, and gives 2. Only the post mode was set, so 9 still
  // holds the first value.
  ExpectCurve(offset, {{13, 2}, {9, 0}});
}

TEST(AnimationCurve, KeysStaySortedAndUnique) {
  AnimationCurve curve;
  EXPECT_EQ(curve.Evaluate(3), 0);
  EXPECT_EQ(curve.AddKey(2, 20), 0);
  EXPECT_EQ(curve.Evaluate(-5), 20);  // one key: its value everywhere
  EXPECT_EQ(curve.AddKey(0, 0), 0);
  EXPECT_EQ(curve.AddKey(1, 5), 1);
  // A time already taken is refused with an empty result, and the key that was there stays;
  // otherwise AddKey returns the key's place in time order.
  EXPECT_FALSE(curve.AddKey(1, 99).has_value());
  ASSERT_EQ(curve.Length(), 3);
  EXPECT_EQ(curve.Keys()[0].time, 0);
  EXPECT_EQ(curve.Keys()[2].time, 2);
  curve.RemoveKey(1);
  // An index past the end removes nothing.
  curve.RemoveKey(7);
  EXPECT_EQ(curve.Length(), 2);
  // The list is sorted by time, and of the two keys at 3 the one given first, with value 1, is
  // kept.
  const AnimationCurve fromList({Keyframe{3, 1}, Keyframe{1, 2}, Keyframe{3, 9}});
  ASSERT_EQ(fromList.Length(), 2);
  EXPECT_EQ(fromList.Keys()[1].value, 1);
}

TEST(AnimationCurve, BadTimeGivesAKeyValue) {
  const AnimationCurve curve = AnimationCurve::Linear(0, 2, 1, 3);
  // NaN compares false with every number, so plain range checks would not catch it; it has to give
  // the first key's value, and infinity the last one's.
  EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 2);
  EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::infinity()), 3);
}

}  // namespace
}  // namespace engine
