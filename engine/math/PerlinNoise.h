#pragma once

namespace engine {

// Smooth 2D gradient noise, about 0..1 (0.5 at whole-number coordinates). Deterministic: the same
// input gives the same output on every run; the pattern repeats every 256 units.
float PerlinNoise(float x, float y);

}  // namespace engine
