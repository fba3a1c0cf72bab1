#pragma once
// Cube coordinates of a hexagonal tile: three integers q, r, s that always sum to 0. Axial
// coordinates are (q, r); s follows from them.
#include <array>
#include <cstddef>
#include <functional>
#include <string>

namespace Daruvex::Grid {

class HexCoordinates {
 public:
  // Throws std::invalid_argument ("q + r + s must be 0") for components that do not sum to 0.
  HexCoordinates(int q, int r, int s);

  int Q() const { return _q; }
  int R() const { return _r; }
  int S() const { return _s; }

  // The six neighbour offsets, in the order every neighbour list follows.
  static const std::array<HexCoordinates, 6>& Directions();

  // A sixth of a turn about (0, 0, 0).
  HexCoordinates RotateLeft() const;
  HexCoordinates RotateRight() const;
  // Steps from (0, 0, 0).
  int Length() const;
  static int Distance(const HexCoordinates& a, const HexCoordinates& b);

  // The nearest coordinates to a fractional point: each component rounded to the nearest
  // integer (halves to even), then the one with the largest rounding error recomputed from the
  // other two. Components that are not finite or lie beyond 2^24 throw std::invalid_argument.
  static HexCoordinates HexRound(float q, float r, float s);

  // "HexCoords(q,r,s)".
  std::string ToString() const;

  friend HexCoordinates operator+(const HexCoordinates& a, const HexCoordinates& b);
  friend HexCoordinates operator-(const HexCoordinates& a, const HexCoordinates& b);
  friend HexCoordinates operator*(const HexCoordinates& a, int n);
  // Equal q and r (s follows).
  friend bool operator==(const HexCoordinates& a, const HexCoordinates& b) { return a._q == b._q && a._r == b._r; }

 private:
  int _q;
  int _r;
  int _s;
};

}  // namespace Daruvex::Grid

template <>
struct std::hash<Daruvex::Grid::HexCoordinates> {
  std::size_t operator()(const Daruvex::Grid::HexCoordinates& c) const noexcept {
    std::size_t h = static_cast<std::size_t>(static_cast<unsigned>(c.Q()));
    h = h * 1000003u ^ static_cast<std::size_t>(static_cast<unsigned>(c.R()));
    return h * 1000003u ^ static_cast<std::size_t>(static_cast<unsigned>(c.S()));
  }
};
