#pragma once
// The rounding step shared by HexCoordinates::HexRound and HexGrid::CoordsFromPosition: each
// fractional cube component to the nearest integer, halves to even, with its rounding error.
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

}  // namespace Daruvex::Grid
