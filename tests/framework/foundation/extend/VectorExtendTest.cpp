#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/ScalarMath.h"
#include "framework/foundation/extend/Vector2Extend.h"
#include "framework/foundation/extend/Vector3Extend.h"

namespace {

using Daruvex::Extend::Vector2Extend;
using Daruvex::Extend::Vector3Extend;
using engine::Vector2;
using engine::Vector3;

TEST(Vector2ExtendRotate, TurnsCounterClockwise) {
  const struct {
    Vector2 in;
    float degrees;
    Vector2 out;
  } cases[] = {{{1, 0}, 90.0f, {0, 1}},   {{1, 0}, 180.0f, {-1, 0}}, {{0, 2}, 90.0f, {-2, 0}},
               {{1, 0}, -90.0f, {0, -1}}, {{3, 4}, 0.0f, {3, 4}},    {{1, 1}, 45.0f, {0, std::sqrt(2.0f)}}};
  for (const auto& c : cases) {
    const Vector2 r = Vector2Extend::Rotate(c.in, c.degrees);
    EXPECT_NEAR(r.x, c.out.x, 1e-5f) << c.degrees;
    EXPECT_NEAR(r.y, c.out.y, 1e-5f) << c.degrees;
  }
}

TEST(Vector3Extend, RotateAboutAnAxis) {
  // Left-handed, y up: a positive turn about y takes +z toward +x.
  const Vector3 r = Vector3Extend::Rotate(Vector3(0, 0, 1), Vector3(0, 1, 0), 90.0f);
  EXPECT_NEAR(r.x, 1.0f, 1e-5f);
  EXPECT_NEAR(r.y, 0.0f, 1e-5f);
  EXPECT_NEAR(r.z, 0.0f, 1e-5f);
  const Vector3 u = Vector3Extend::Rotate(Vector3(2, 0, 0), Vector3(0, 0, 3), 90.0f);
  EXPECT_NEAR(u.y, 2.0f, 1e-5f);
}

TEST(Vector3Extend, RadianInXZIgnoresHeightAndLength) {
  const struct {
    Vector3 v;
    float radians;
  } cases[] = {{{1, 0, 0}, engine::kPi},        {{0, 5, 1}, engine::kPi * 0.5f}, {{-3, -2, 0}, 0.0f},
               {{0, 0, -1}, engine::kPi * 1.5f}, {{2, 9, 2}, engine::kPi * 0.75f}};
  for (const auto& c : cases) EXPECT_NEAR(Vector3Extend::RadianInXZ(c.v), c.radians, 1e-5f);
}

TEST(Vector3Extend, AnglesAreMathTools) {
  EXPECT_NEAR(Vector3Extend::SignedAngle(Vector3(1, 0, 0), Vector3(0, 0, 1), Vector3(0, 1, 0)), -90.0f, 1e-4f);
  EXPECT_NEAR(Vector3Extend::Angle360(Vector3(1, 0, 0), Vector3(0, 0, 1), Vector3(0, 1, 0)), 270.0f, 1e-4f);
}

}  // namespace
