#pragma once
// The rounding shared by HexCoordinates::HexRound and HexGrid::CoordsFromPosition: each
// fractional cube component to the nearest integer, halves to even, then the one that erred most
// recomputed from the other two.
#include <cmath>
#include <optional>

namespace Daruvex::Grid {

struct RoundedCube {
  int q, r, s;
  float dq, dr, ds;
};

// Beyond 2^24 a float no longer holds every integer, so no cell there can be told apart.
inline constexpr float kMaxFractionalComponent = 16777216.0f;

// None for a component that is not finite or lies beyond kMaxFractionalComponent (converting
// it to int would be undefined).
inline std::optional<RoundedCube> RoundCube(float q, float r, float s) {
  for (float v : {q, r, s}) {
    if (!std::isfinite(v) || std::fabs(v) > kMaxFractionalComponent) return std::nullopt;
  }
  // nearbyint under the default rounding mode sends halves to the even integer.
  const float fq = std::nearbyint(q);
  const float fr = std::nearbyint(r);
  const float fs = std::nearbyint(s);
  return RoundedCube{static_cast<int>(fq), static_cast<int>(fr), static_cast<int>(fs),
                     std::fabs(fq - q), std::fabs(fr - r), std::fabs(fs - s)};
}

// Which of r and s is recomputed when their errors are equal and q's is not larger.
enum class EqualErrors : int { RECOMPUTE_S = 0, RECOMPUTE_R = 1 };

// Recomputes the component that erred most from the other two, so that the three sum to 0
// (a no-op when they already do).
inline void FixLargestError(RoundedCube& c, EqualErrors tie) {
  if (c.dq > c.dr && c.dq > c.ds) {
    c.q = -c.r - c.s;
  } else if (c.dr > c.ds || (c.dr == c.ds && tie == EqualErrors::RECOMPUTE_R)) {
    c.r = -c.q - c.s;
  } else {
    c.s = -c.q - c.r;
  }
}

}  // namespace Daruvex::Grid
