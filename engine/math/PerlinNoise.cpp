#include "engine/math/PerlinNoise.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {
// A fixed shuffle of 0..255, doubled so that lattice look-ups never wrap.
constexpr std::array<std::uint8_t, 512> MakePermutation() {
  std::array<std::uint8_t, 256> p{};
  for (int i = 0; i < 256; ++i) p[i] = static_cast<std::uint8_t>(i);
  std::uint64_t state = 0x5EED0F9E12A7ULL;
  for (int i = 255; i > 0; --i) {
    // splitmix64 step; any fixed sequence would do.
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    const int j = static_cast<int>(z % static_cast<std::uint64_t>(i + 1));
    const std::uint8_t t = p[i];
    p[i] = p[j];
    p[j] = t;
  }
  std::array<std::uint8_t, 512> doubled{};
  for (int i = 0; i < 512; ++i) doubled[i] = p[i & 255];
  return doubled;
}

constexpr std::array<std::uint8_t, 512> kPermutation = MakePermutation();

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// Dot of the offset with one of eight gradients: the axes and the diagonals.
float Gradient(int hash, float x, float y) {
  switch (hash & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
  }
}

// Lattice cell of v modulo 256 and the offset inside it, safe for huge or non-finite inputs.
int Cell(float v, float& offset) {
  if (!std::isfinite(v)) v = 0.0f;
  const float whole = std::floor(v);
  offset = v - whole;
  const float wrapped = whole - 256.0f * std::floor(whole / 256.0f);
  return static_cast<int>(wrapped) & 255;
}

float Mix(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

float PerlinNoise(float x, float y) {
  float fx = 0.0f, fy = 0.0f;
  const int ix = Cell(x, fx);
  const int iy = Cell(y, fy);
  const int a = kPermutation[ix] + iy;
  const int b = kPermutation[ix + 1] + iy;
  const float u = Fade(fx);
  const float v = Fade(fy);
  const float n = Mix(Mix(Gradient(kPermutation[a], fx, fy), Gradient(kPermutation[b], fx - 1.0f, fy), u),
                      Mix(Gradient(kPermutation[a + 1], fx, fy - 1.0f), Gradient(kPermutation[b + 1], fx - 1.0f, fy - 1.0f), u),
                      v);
  // n lies in -1..1; map it onto 0..1.
  const float out = 0.5f * (n + 1.0f);
  return out < 0.0f ? 0.0f : (out > 1.0f ? 1.0f : out);
}

}  // namespace engine
