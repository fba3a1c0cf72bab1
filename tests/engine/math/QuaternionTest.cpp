/*
 * Checks the rotation helpers mostly by what they do to vectors, since a quaternion's components
 * are hard to read and q and -q mean the same turn. Euler angles are in degrees and set the
 * conventions that the other tests build on: +z is forward, and positive yaw turns it to +x.
 * Results go through SameRotation where the whole rotation matters and through Near where a
 * direction is enough.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "engine/math/VectorMath.h"
#include "tests/engine/math/NearMatchers.h"

namespace engine {
namespace {
using testing_support::Near;
using testing_support::SameRotation;

// Only the cases with two angles can tell the orders apart: for {90, 90, 0}, yaw before pitch
// would leave up in place and end at forward instead of right.
TEST(Quaternion, EulerAppliesZThenXThenY) {
  struct Case {
    Vector3 euler, input, expected;
  };
  const Case cases[] = {
      {{0, 90, 0}, Vec3::forward, Vec3::right},   // yaw turns forward to the right
      {{90, 0, 0}, Vec3::forward, Vec3::down},    // positive pitch looks down
      {{0, 0, 90}, Vec3::right, Vec3::up},
      {{90, 90, 0}, Vec3::forward, Vec3::down},   // pitch down, then yaw leaves it down
      {{90, 90, 0}, Vec3::up, Vec3::right},       // up -> forward by pitch, -> right by yaw
      {{90, 0, 90}, Vec3::right, Vec3::forward},  // roll first: right -> up, then pitch: up -> forward
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Near(Rotate(Euler(c.euler), c.input), c.expected))
        << c.euler.x << ", " << c.euler.y << ", " << c.euler.z;
  }
}

TEST(Quaternion, EulerAnglesRoundTripsIntoZeroTo360) {
  struct Case {
    Vector3 in, expected;
  };
  // Angles come back in 0..360, so -30 returns as 330; the pitches stay away from 90, where the
  // three angles are no longer unique.
  const Case cases[] = {
      {{10, 20, 30}, {10, 20, 30}},   {{-30, 200, 45}, {330, 200, 45}}, {{80, 350, 10}, {80, 350, 10}},
      {{0, -90, 0}, {0, 270, 0}},     {{45, 0, -60}, {45, 0, 300}},     {{0, 0, 0}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    const Vector3 out = EulerAngles(Euler(c.in));
    EXPECT_TRUE(Near(out, c.expected, 1e-2f)) << c.in.x << ", " << c.in.y << ", " << c.in.z;
    EXPECT_TRUE(SameRotation(Euler(out), Euler(c.in)));
  }
  // Straight down is gimbal lock; the rotation must still come back.
  const Quaternion locked = Euler(90, 30, 20);
  // Yaw and roll turn about the same line at this pitch, so the angles may differ from 30 and 20
  // and only the rotation is compared.
  EXPECT_TRUE(SameRotation(Euler(EulerAngles(locked)), locked, 1e-3f));
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUpUpright) {
  EXPECT_TRUE(Near(EulerAngles(LookRotation(Vector3(1, 0, 0))), Vector3(0, 90, 0), 1e-2f));
  const Vector3 inputs[] = {{1, 0, 0}, {0, 0, -2}, {1, 1, 1}, {-3, -2, 0.5f}, {0, 5, 0}, {0, -1, 0}};
  for (const auto& f : inputs) {
    const Quaternion q = LookRotation(f);
    EXPECT_TRUE(Near(Rotate(q, Vec3::forward), Normalized(f))) << f.x << ", " << f.y << ", " << f.z;
    EXPECT_NEAR(glm::length(q), 1, 1e-5f);
    // Looking straight up or down leaves no unique upright direction, so the no-roll checks skip
    // those two inputs.
    if (Angle(f, Vec3::up) > 1 && Angle(f, Vec3::down) > 1) {
      EXPECT_NEAR(Dot(Rotate(q, Vec3::right), Vec3::up), 0, 1e-5f);  // no roll
      EXPECT_GT(Dot(Rotate(q, Vec3::up), Vec3::up), 0);
    }
  }
  EXPECT_TRUE(SameRotation(LookRotation(Vec3::zero), QuaternionIdentity()));
  // A custom up rolls the result.
  EXPECT_TRUE(Near(Rotate(LookRotation(Vec3::forward, Vec3::right), Vec3::up), Vec3::right));
}

TEST(Quaternion, FromToRotationMapsDirections) {
  // Opposite directions have no single turning axis, and any perpendicular one will do, so the
  // checks look at where the vector lands.
  const std::pair<Vector3, Vector3> cases[] = {
      {Vec3::forward, Vec3::right}, {Vector3(1, 2, 3), Vector3(-2, 0, 1)},
      {Vec3::up, Vec3::down},       {Vec3::right, Vector3(-4, 0, 0)}, {Vec3::forward, Vec3::forward},
  };
  for (const auto& [from, to] : cases) {
    EXPECT_TRUE(Near(Rotate(FromToRotation(from, to), Normalized(from)), Normalized(to)));
  }
  EXPECT_TRUE(SameRotation(FromToRotation(Vec3::zero, Vec3::up), QuaternionIdentity()));
}

TEST(Quaternion, InverseAngleAndDot) {
  const Quaternion q = Euler(20, 40, 60);
  EXPECT_TRUE(SameRotation(q * Inverse(q), QuaternionIdentity()));
  // A zero quaternion has no inverse, and dividing by its squared length would give NaN; identity
  // is the agreed result.
  EXPECT_TRUE(SameRotation(Inverse(Quaternion(0, 0, 0, 0)), QuaternionIdentity()));
  EXPECT_NEAR(Angle(AngleAxis(30, Vec3::up), AngleAxis(100, Vec3::up)), 70, 1e-2f);
  EXPECT_NEAR(Angle(q, -q), 0, 1e-3f);
  EXPECT_NEAR(Dot(QuaternionIdentity(), QuaternionIdentity()), 1, 1e-6f);
}

TEST(Quaternion, SlerpAndLerpTakeTheShortPath) {
  const Quaternion a = QuaternionIdentity();
  const Quaternion b = AngleAxis(90, Vec3::up);
  EXPECT_TRUE(SameRotation(Slerp(a, b, 0.5f), AngleAxis(45, Vec3::up)));
  EXPECT_TRUE(SameRotation(Slerp(a, b, 2), b));
  EXPECT_TRUE(SameRotation(SlerpUnclamped(a, b, 2), AngleAxis(180, Vec3::up)));
  EXPECT_TRUE(SameRotation(Lerp(a, b, 0.5f), AngleAxis(45, Vec3::up)));
  // -b is the same rotation; the blend must not go the long way round.
  EXPECT_TRUE(SameRotation(Slerp(a, -b, 0.5f), AngleAxis(45, Vec3::up)));
  // Without the sign flip the halfway point would be a turn of -135 degrees instead of 45.
  EXPECT_TRUE(SameRotation(Lerp(a, -b, 0.5f), AngleAxis(45, Vec3::up)));
}

TEST(Quaternion, RotateTowardsLimitsDegrees) {
  const Quaternion target = AngleAxis(90, Vec3::up);
  EXPECT_TRUE(SameRotation(RotateTowards(QuaternionIdentity(), target, 30), AngleAxis(30, Vec3::up)));
  EXPECT_TRUE(SameRotation(RotateTowards(QuaternionIdentity(), target, 120), target));
  EXPECT_TRUE(SameRotation(RotateTowards(target, target, 5), target));
}

}  // namespace
}  // namespace engine
