/*
 * Gives googletest assertion results for vectors and rotations, for use inside EXPECT_TRUE, so
 * that a failure prints the actual and expected values. Vectors are compared by the length of
 * their difference, not per component, and rotations by their dot product.
 */
#pragma once
// Tolerant comparisons that print both values on failure.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine::testing_support {

inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

inline ::testing::AssertionResult Near(const Vector2& actual, const Vector2& expected, float tolerance = 1e-4f) {
  if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                       << expected.y << ")";
}

// Same rotation: q and -q are equal.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float tolerance = 1e-4f) {
  // For unit quaternions |dot| is the cosine of half the angle between the rotations, so the
  // default 1e-4 admits about 1.6 degrees; a test that needs finer accuracy should compare rotated
  // vectors or angles.
  if (1.0f - std::fabs(glm::dot(actual, expected)) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(w " << actual.w << ", " << actual.x << ", " << actual.y << ", "
                                       << actual.z << ") is not (w " << expected.w << ", " << expected.x << ", "
                                       << expected.y << ", " << expected.z << ")";
}

}  // namespace engine::testing_support
