#pragma once
// Fixed measures of a pointy hexagon of outer radius 10, corners from the top going clockwise
// seen from above; the seventh corner repeats the first, to close an outline.
#include <array>

#include "engine/math/Vector.h"

struct HexMetrics {
  static constexpr float outerRadius = 10.0f;
  static constexpr float innerRadius = 8.660254f;  // outerRadius * sqrt(3) / 2
  static constexpr std::array<engine::Vector3, 7> corners{
      engine::Vector3(0.0f, 0.0f, outerRadius),           engine::Vector3(innerRadius, 0.0f, 0.5f * outerRadius),
      engine::Vector3(innerRadius, 0.0f, -0.5f * outerRadius), engine::Vector3(0.0f, 0.0f, -outerRadius),
      engine::Vector3(-innerRadius, 0.0f, -0.5f * outerRadius), engine::Vector3(-innerRadius, 0.0f, 0.5f * outerRadius),
      engine::Vector3(0.0f, 0.0f, outerRadius)};
};
