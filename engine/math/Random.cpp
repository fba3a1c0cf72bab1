#include "engine/math/Random.h"

#include <cmath>

namespace engine {
namespace {
// splitmix64 spreads a seed over the generator's whole state, so nearby seeds diverge at once.
std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// 2^24 steps: every value k / 2^24 is exact in a float.
constexpr std::uint64_t kUnitSteps = 1ULL << 24;

constexpr std::uint64_t kSharedSeed = 0x766F726C6174ULL;
}  // namespace

Random::Random(std::uint64_t seed) { Seed(seed); }

Random& Random::Shared() {
  static Random shared(kSharedSeed);
  return shared;
}

void Random::Seed(std::uint64_t seed) {
  for (std::uint64_t& s : state_) s = SplitMix64(seed);
}

// xoshiro256**.
std::uint64_t Random::NextUInt64() {
  const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

std::uint64_t Random::Below(std::uint64_t bound) {
  // Reject the low values that would make some remainders more likely than others.
  const std::uint64_t threshold = (0 - bound) % bound;
  for (;;) {
    const std::uint64_t r = NextUInt64();
    if (r >= threshold) return r % bound;
  }
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(Below(span)));
}

float Random::Value() { return static_cast<float>(Below(kUnitSteps + 1)) / static_cast<float>(kUnitSteps); }

float Random::Range(float min, float max) {
  const float t = Value();
  // This form cannot overflow for ends of opposite sign near the float limits.
  const float v = min * (1.0f - t) + max * t;
  const float lo = min < max ? min : max;
  const float hi = min < max ? max : min;
  return v < lo ? lo : (v > hi ? hi : v);
}

// Rejection sampling keeps the draws uniform and uses no trigonometry, so results are bit-exact
// everywhere. Each coordinate is drawn in its own statement: argument evaluation order is not fixed.
Vector3 Random::InsideUnitSphere() {
  for (;;) {
    const float x = Range(-1.0f, 1.0f);
    const float y = Range(-1.0f, 1.0f);
    const float z = Range(-1.0f, 1.0f);
    const Vector3 p(x, y, z);
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

Vector2 Random::InsideUnitCircle() {
  for (;;) {
    const float x = Range(-1.0f, 1.0f);
    const float y = Range(-1.0f, 1.0f);
    const Vector2 p(x, y);
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

Vector3 Random::OnUnitSphere() {
  for (;;) {
    const Vector3 p = InsideUnitSphere();
    const float sqr = glm::dot(p, p);
    if (sqr > 1e-6f) return p / std::sqrt(sqr);
  }
}

// A uniform point on the unit 4-sphere is a uniform rotation.
Quaternion Random::RotationUniform() {
  for (;;) {
    const float w = Range(-1.0f, 1.0f);
    const float x = Range(-1.0f, 1.0f);
    const float y = Range(-1.0f, 1.0f);
    const float z = Range(-1.0f, 1.0f);
    const Quaternion q(w, x, y, z);
    const float sqr = glm::dot(q, q);
    if (sqr <= 1.0f && sqr > 1e-6f) return q / std::sqrt(sqr);
  }
}

}  // namespace engine
