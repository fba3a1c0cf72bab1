#pragma once
// Seedable random numbers with our own generator and distributions, so a seed gives the same
// draws on every platform and standard library.
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed);

  // The process-wide source for draws that are not tied to one owner; seed it to pin them.
  static Random& Shared();

  // Restarts the sequence as a new generator with this seed would.
  void Seed(std::uint64_t seed);

  // 64 raw bits.
  std::uint64_t NextUInt64();

  // Uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
  int Range(int minInclusive, int maxExclusive);
  // Uniform in [min, max], both ends included; the ends may come in either order.
  float Range(float min, float max);
  // Uniform in [0, 1], both ends included.
  float Value();

  Vector3 InsideUnitSphere();
  Vector2 InsideUnitCircle();
  // A uniformly chosen unit vector.
  Vector3 OnUnitSphere();
  // A uniformly chosen rotation.
  Quaternion RotationUniform();

 private:
  // Uniform in [0, bound), without modulo bias; bound > 0.
  std::uint64_t Below(std::uint64_t bound);

  std::uint64_t state_[4];
};

}  // namespace engine
