#pragma once
// Component-wise comparison of vectors within a tolerance, naming what was compared.
#include <gtest/gtest.h>

#include <string>

#include "engine/math/Vector.h"

namespace test {

inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tol,
                       const std::string& what = {}) {
  EXPECT_NEAR(actual.x, expected.x, tol) << what;
  EXPECT_NEAR(actual.y, expected.y, tol) << what;
  EXPECT_NEAR(actual.z, expected.z, tol) << what;
}

}  // namespace test
