/*
 * Compares ToString with exact text for three decimal counts: components are rounded separately,
 * trailing zeros stay, and a count of 0 drops the decimal point.
 */
#include <gtest/gtest.h>

#include "engine/math/VectorText.h"

namespace engine {
namespace {

TEST(VectorText, OneDecimalPerComponentRounded) {
  struct Case {
    Vector3 v;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {{1.0f, -2.5f, 30.0f}, 1, "(1.0, -2.5, 30.0)"},
      {{0.04f, 0.06f, -12.345f}, 1, "(0.0, 0.1, -12.3)"},
      {{1.0f, 2.0f, 3.0f}, 0, "(1, 2, 3)"},
      {{0.125f, 0.0f, 1234.5678f}, 3, "(0.125, 0.000, 1234.568)"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToString(c.v, c.decimals), c.text);
}

}  // namespace
}  // namespace engine
