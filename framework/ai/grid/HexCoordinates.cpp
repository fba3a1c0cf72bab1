/*
 * Does the arithmetic of cube coordinates: rotation, distance, rounding and the operators. Each
 * result is built through the checking constructor, so a triple whose sum is not 0 throws instead
 * of spreading.
 */
#include "framework/ai/grid/HexCoordinates.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "framework/ai/grid/HexRounding.h"

namespace Daruvex::Grid {

HexCoordinates::HexCoordinates(int q, int r, int s) : _q(q), _r(r), _s(s) {
  // Summed wide: three large components must not overflow on the way to the check.
  if (std::int64_t{q} + r + s != 0) throw std::invalid_argument("q + r + s must be 0");
}

const std::array<HexCoordinates, 6>& HexCoordinates::Directions() {
  static const std::array<HexCoordinates, 6> directions{
      HexCoordinates(1, 0, -1), HexCoordinates(1, -1, 0), HexCoordinates(0, -1, 1),
      HexCoordinates(-1, 0, 1), HexCoordinates(-1, 1, 0), HexCoordinates(0, 1, -1)};
  return directions;
}

// Moves a direction one place on in Directions(): (1, 0, -1) becomes (1, -1, 0). RotateRight moves
// it one place back, to (0, 1, -1).
HexCoordinates HexCoordinates::RotateLeft() const { return HexCoordinates(-_s, -_q, -_r); }
HexCoordinates HexCoordinates::RotateRight() const { return HexCoordinates(-_r, -_s, -_q); }

// A step changes two components by 1 each, so the absolute sum counts it twice: (2, -1, -1) gives
// 4 / 2 = 2.
int HexCoordinates::Length() const { return (std::abs(_q) + std::abs(_r) + std::abs(_s)) / 2; }

int HexCoordinates::Distance(const HexCoordinates& a, const HexCoordinates& b) {
  return (std::abs(a._q - b._q) + std::abs(a._r - b._r) + std::abs(a._s - b._s)) / 2;
}

HexCoordinates HexCoordinates::HexRound(float q, float r, float s) {
  std::optional<RoundedCube> c = RoundCube(q, r, s);
  if (!c) throw std::invalid_argument("HexRound needs finite coordinates within 2^24");
  // Rounding alone can break the zero sum, and the constructor would throw. For (0.4, 0.3, -0.7)
  // it gives (0, 0, -1); q has the largest error, 0.4, and is recomputed as 1, giving (1, 0, -1).
  FixLargestError(*c, EqualErrors::RECOMPUTE_S);
  return HexCoordinates(c->q, c->r, c->s);
}

std::string HexCoordinates::ToString() const { return fmt::format("HexCoords({0},{1},{2})", _q, _r, _s); }

HexCoordinates operator+(const HexCoordinates& a, const HexCoordinates& b) {
  return HexCoordinates(a._q + b._q, a._r + b._r, a._s + b._s);
}
HexCoordinates operator-(const HexCoordinates& a, const HexCoordinates& b) {
  return HexCoordinates(a._q - b._q, a._r - b._r, a._s - b._s);
}
HexCoordinates operator*(const HexCoordinates& a, int n) { return HexCoordinates(a._q * n, a._r * n, a._s * n); }

}  // namespace Daruvex::Grid
