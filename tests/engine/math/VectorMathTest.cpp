/*
 * Checks the vector helpers in a left-handed frame with +x right, +y up and +z forward, above all
 * where the plain formula breaks down: zero or tiny vectors, opposite directions and zero time
 * steps. Angle and SignedAngle give degrees, while RotateTowards takes radians. SmoothDamp keeps
 * its state in the caller's velocity variable, so the loops pass the same one on each step and
 * feed the result back in as the new position.
 */
#include "engine/math/VectorMath.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/math/NearMatchers.h"

namespace engine {
namespace {
using testing_support::Near;

// The sign is that of dot(axis, cross(from, to)): right x forward = (0, -1, 0), which points
// against up and gives -90. Opposite vectors have a zero cross product, and their half turn counts
// as +180.
TEST(VectorMath, SignedAngleSignFollowsAxisAndCross) {
  struct Case {
    Vector3 from, to, axis;
    float expected;
  };
  const Case cases[] = {
      {Vec3::right, Vec3::forward, Vec3::up, -90},  // left-handed: +x to +z turns against +y
      {Vec3::forward, Vec3::right, Vec3::up, 90},
      {Vec3::right, Vec3::forward, Vec3::down, 90},
      {Vec3::forward, Vector3(1, 0, 1), Vec3::up, 45},
      {Vec3::forward, Vec3::back, Vec3::up, 180},
      {Vec3::forward, Vec3::forward, Vec3::up, 0},
      {Vec3::zero, Vec3::forward, Vec3::up, 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(SignedAngle(c.from, c.to, c.axis), c.expected, 1e-3f);
  EXPECT_NEAR(SignedAngle(Vec2::right, Vec2::up), 90, 1e-3f);
  EXPECT_NEAR(SignedAngle(Vec2::up, Vec2::right), -90, 1e-3f);
}

TEST(VectorMath, AngleIsPreciseNearZeroAndSafeForZeroVectors) {
  // An angle of 0.001 radians is 0.0573 degrees. Its cosine differs from 1 by only 5e-7, a few
  // float steps, so acos of a float dot product could miss this tolerance.
  EXPECT_NEAR(Angle(Vec3::forward, Vector3(0.001f, 0, 1)), 0.0572958f, 1e-5f);
  EXPECT_NEAR(Angle(Vector3(3, 0, 0), Vector3(0, 0, -7)), 90, 1e-4f);
  EXPECT_EQ(Angle(Vec3::zero, Vec3::up), 0);
  EXPECT_FALSE(std::isnan(Angle(Vector3(1e-20f, 0, 0), Vec3::up)));
}

TEST(VectorMath, NormalizedGivesZeroForTinyVectors) {
  EXPECT_TRUE(Near(Normalized(Vector3(0, 3, 4)), Vector3(0, 0.6f, 0.8f)));
  // Lengths this small count as zero, so the result is exactly zero and not a unit vector made of
  // rounding noise.
  EXPECT_EQ(Normalized(Vector3(1e-6f, 0, 0)), Vec3::zero);
  EXPECT_EQ(Normalized(Vector2(0, 1e-6f)), Vec2::zero);
}

TEST(VectorMath, ProjectionsAndReflection) {
  // The axis need not be a unit vector: 8 / 4 * (0, 2, 0) = (0, 4, 0).
  EXPECT_TRUE(Near(Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0)));
  EXPECT_EQ(Project(Vector3(3, 4, 5), Vec3::zero), Vec3::zero);
  EXPECT_TRUE(Near(ProjectOnPlane(Vector3(3, 4, 5), Vec3::up), Vector3(3, 0, 5)));
  EXPECT_TRUE(Near(Reflect(Vector3(1, -1, 0), Vec3::up), Vector3(1, 1, 0)));
  EXPECT_TRUE(Near(ClampMagnitude(Vector3(0, 0, 10), 2), Vector3(0, 0, 2)));
  EXPECT_TRUE(Near(ClampMagnitude(Vector3(0, 1, 0), 2), Vector3(0, 1, 0)));
}

TEST(VectorMath, MoveTowardsStopsAtTarget) {
  EXPECT_TRUE(Near(MoveTowards(Vec3::zero, Vector3(10, 0, 0), 3), Vector3(3, 0, 0)));
  EXPECT_EQ(MoveTowards(Vec3::zero, Vector3(1, 0, 0), 3), Vector3(1, 0, 0));
  EXPECT_TRUE(Near(Lerp(Vec3::zero, Vector3(10, 0, 0), 1.5f), Vector3(10, 0, 0)));
  EXPECT_TRUE(Near(LerpUnclamped(Vec3::zero, Vector3(10, 0, 0), 1.5f), Vector3(15, 0, 0)));
}

TEST(VectorMath, RotateTowardsLimitsTurnAndLength) {
  const float s = std::sqrt(0.5f);
  // 45 degrees of the 90 from +x to +z; length 1 -> 2 of the way to 3.
  EXPECT_TRUE(Near(RotateTowards(Vec3::right, Vector3(0, 0, 3), kPi / 4, 1), Vector3(2 * s, 0, 2 * s)));
  EXPECT_TRUE(Near(RotateTowards(Vec3::right, Vector3(0, 0, 3), kPi, 5), Vector3(0, 0, 3)));
  // Opposite directions still turn, by the allowed amount, keeping the length.
  const Vector3 turned = RotateTowards(Vec3::forward, Vec3::back, kPi / 2, 0);
  // The turning plane is arbitrary for opposite vectors, so the angle and length are checked and
  // not the direction.
  EXPECT_NEAR(Angle(Vec3::forward, turned), 90, 1e-3f);
  EXPECT_NEAR(Magnitude(turned), 1, 1e-5f);
  // Zero has no direction to turn from, so the result takes the target's and grows by the allowed
  // 1.
  EXPECT_TRUE(Near(RotateTowards(Vec3::zero, Vector3(0, 0, 3), 1, 1), Vector3(0, 0, 1)));
}

TEST(VectorMath, SmoothDampConvergesWithoutOvershoot) {
  float x = 0, velocity = 0;
  const float dt = 1.0f / 60;
  float previous = x;
  for (int i = 0; i < 600; ++i) {
    x = SmoothDamp(x, 10, velocity, 0.3f, dt);
    ASSERT_LE(x, 10.0f);
    ASSERT_GE(x, previous);
    previous = x;
  }
  EXPECT_NEAR(x, 10, 1e-3f);
  EXPECT_NEAR(velocity, 0, 1e-2f);
}

TEST(VectorMath, SmoothDampStopsAtTargetInsteadOfPassingIt) {
  // Arriving fast, the spring alone would swing past the target.
  float velocity = 100;
  // At 100 per second, a step of 0.1 would carry x far past 1. The velocity has to be cleared
  // along with the stop, or the next call would leave the target again.
  EXPECT_EQ(SmoothDamp(0, 1, velocity, 0.3f, 0.1f), 1);
  EXPECT_EQ(velocity, 0);
  Vector3 v3(0, 0, -100);
  EXPECT_EQ(SmoothDamp(Vector3(0, 0, 5), Vec3::zero, v3, 0.3f, 0.1f), Vec3::zero);
  EXPECT_EQ(v3, Vec3::zero);
}

TEST(VectorMath, SmoothDampReportsVelocityTowardTarget) {
  float velocity = 0;
  const float x = SmoothDamp(0, -5, velocity, 0.5f, 0.1f);
  EXPECT_LT(x, 0);
  EXPECT_LT(velocity, 0);
  // At rest on the target it stays there.
  float still = 0;
  EXPECT_EQ(SmoothDamp(3, 3, still, 0.5f, 0.1f), 3);
  EXPECT_EQ(still, 0);
  // A zero time step moves nothing and yields no NaN.
  float v2 = 1;
  // Deriving the velocity from distance over time would be 0 / 0 here.
  EXPECT_EQ(SmoothDamp(1, 4, v2, 0.5f, 0.0f), 1);
  EXPECT_FALSE(std::isnan(v2));
}

TEST(VectorMath, SmoothDampSpeedStaysUnderMaxSpeed) {
  const float dt = 1.0f / 60, maxSpeed = 2;
  Vector3 p = Vec3::zero, velocity = Vec3::zero;
  const Vector3 target(100, 0, 0);
  // 100 units at 2 per second take 50 seconds, or 3000 steps, so 4000 leave time to brake and
  // settle.
  for (int i = 0; i < 4000; ++i) {
    const Vector3 next = SmoothDamp(p, target, velocity, 0.2f, maxSpeed, dt);
    ASSERT_LE(Distance(p, next) / dt, maxSpeed * 1.01f) << "step " << i;
    ASSERT_LE(next.x, target.x);
    p = next;
  }
  EXPECT_TRUE(Near(p, target, 1e-3f));

  float x = 0, v = 0;
  for (int i = 0; i < 60; ++i) x = SmoothDamp(x, 100, v, 0.2f, maxSpeed, dt);
  // One second at maxSpeed, less the short spin-up.
  EXPECT_GT(x, 1.7f);
  EXPECT_LE(x, 2.0f);
}

TEST(VectorMath, ComponentWiseHelpers) {
  EXPECT_EQ(Scale(Vector3(1, 2, 3), Vector3(4, 5, 6)), Vector3(4, 10, 18));
  EXPECT_EQ(Min(Vector3(1, 5, 3), Vector3(4, 2, 6)), Vector3(1, 2, 3));
  EXPECT_EQ(Max(Vector3(1, 5, 3), Vector3(4, 2, 6)), Vector3(4, 5, 6));
  EXPECT_FLOAT_EQ(Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5);
}

TEST(VectorMath, SlerpTurnsTheDirectionAndBlendsTheLength) {
  const float s = std::sqrt(0.5f);
  struct Case {
    const char* what;
    Vector3 a, b;
    float t;
    Vector3 expected;
  };
  // The first case turns 45 degrees and blends the length to (2 + 4) / 2 = 3, giving 3 * s on both
  // axes. A zero end has no direction, so there the blend is linear.
  const Case cases[] = {
      {"quarter turn, halfway", Vector3(2, 0, 0), Vector3(0, 0, 4), 0.5f, Vector3(3 * s, 0, 3 * s)},
      {"same direction", Vector3(0, 1, 0), Vector3(0, 3, 0), 0.25f, Vector3(0, 1.5f, 0)},
      {"same direction, shrinking", Vector3(0, 0, 5), Vector3(0, 0, 1), 0.5f, Vector3(0, 0, 3)},
      {"t clamped above", Vector3(1, 0, 0), Vector3(0, 2, 0), 1.5f, Vector3(0, 2, 0)},
      {"t clamped below", Vector3(1, 0, 0), Vector3(0, 2, 0), -1.0f, Vector3(1, 0, 0)},
      {"from zero: linear", Vec3::zero, Vector3(0, 0, 4), 0.25f, Vector3(0, 0, 1)},
      {"to zero: linear", Vector3(4, 0, 0), Vec3::zero, 0.25f, Vector3(3, 0, 0)},
  };
  for (const Case& c : cases) EXPECT_TRUE(Near(Slerp(c.a, c.b, c.t), c.expected)) << c.what;
  // Opposite directions still turn, at right angles halfway, whichever way round, with the
  // length blended.
  const Vector3 mid = Slerp(Vector3(0, 0, 1), Vector3(0, 0, -3), 0.5f);
  EXPECT_NEAR(Magnitude(mid), 2.0f, 1e-4f);
  EXPECT_NEAR(mid.z, 0.0f, 1e-4f);
  // The direction moves at an even angular rate.
  EXPECT_NEAR(Angle(Vec3::right, Slerp(Vec3::right, Vec3::forward, 1.0f / 3.0f)), 30.0f, 1e-3f);
  // Unclamped, it turns on past b.
  EXPECT_TRUE(Near(SlerpUnclamped(Vector3(1, 0, 0), Vector3(0, 1, 0), 2.0f), Vector3(-1, 0, 0)));
  // A blend prepared once gives the same at every fraction.
  const SphericalBlend blend = SphericalBlend::Between(Vector3(2, 0, 0), Vector3(0, 0, 4));
  // Fractions outside 0..1 are included because At does not clamp.
  for (const float t : {-0.5f, 0.0f, 0.3f, 1.0f, 1.25f}) {
    EXPECT_TRUE(Near(blend.At(t), SlerpUnclamped(Vector3(2, 0, 0), Vector3(0, 0, 4), t))) << t;
  }
}

TEST(VectorMath, ApproxEqualUsesTheEngineTolerance) {
  const Vector3 p(100, -3, 7);
  EXPECT_TRUE(ApproxEqual(p, p));
  // Floats near 3 are about 2.4e-7 apart, fine enough for a 9e-6 shift; on x, near 100, the step
  // is 7.6e-6 and would distort it.
  EXPECT_TRUE(ApproxEqual(p, p + Vector3(0, 9e-6f, 0)));
  EXPECT_FALSE(ApproxEqual(Vec3::zero, Vector3(0, 1.1e-5f, 0)));
  EXPECT_FALSE(ApproxEqual(p, p + Vector3(0.001f, 0, 0)));
}

TEST(VectorMath, VectorTextHasOneDecimalPerComponent) {
  EXPECT_EQ(ToString(Vector3(1, -2.26f, 30.06f)), "(1.0, -2.3, 30.1)");
  // Rounding -0.04 leaves negative zero, which has to print without its minus sign.
  EXPECT_EQ(ToString(Vector3(-0.04f, 0, -0.0f)), "(0.0, 0.0, 0.0)");
  EXPECT_EQ(ToString(Vector3(1.5f, 2, 3), 2), "(1.50, 2.00, 3.00)");
  EXPECT_EQ(ToString(Vector3(0.4f, -1.6f, 12345.4f), 0), "(0, -2, 12345)");
}

}  // namespace
}  // namespace engine
