/*
 * Lays out hexagonal tiles, stores them and answers queries by coordinates or position. CreateGrid
 * empties the grid and runs one shape generator, which hands (q, s) pairs to AddTileAt; that works
 * out the centre and passes the tile to AddTile. The tiles live in order_, and _tiles maps
 * coordinates to pointers into it, so the two must change together. Neighbour, range and line
 * queries compute candidate coordinates and let AppendIfPresent drop those without a tile.
 */
#include "framework/ai/grid/HexGrid.h"

#include <algorithm>
#include <stdexcept>

#include "framework/ai/grid/HexRounding.h"

namespace Daruvex::Grid {
namespace {

constexpr float kSqrt3 = 1.7320508f;

}  // namespace

// The pointers lead into order_ and hold until ClearGrid, which CreateGrid also calls.
std::vector<const HexTile*> HexGrid::Tiles() const {
  std::vector<const HexTile*> tiles;
  tiles.reserve(order_.size());
  for (const HexTile& t : order_) tiles.push_back(&t);
  return tiles;
}

void HexGrid::AddTile(const HexTile& tile) {
  if (_tiles.contains(tile.Coords())) {
    throw std::logic_error("a tile already stands at " + tile.Coords().ToString());
  }
  order_.push_back(tile);
  // The map must point at the stored copy, not at the caller's tile, so the push comes first. A
  // deque's push_back leaves the addresses of earlier tiles unchanged.
  _tiles.emplace(tile.Coords(), &order_.back());
}

void HexGrid::ClearGrid() {
  _tiles.clear();
  order_.clear();
}

void HexGrid::CreateGrid() {
  ClearGrid();
  switch (_params.gridShape) {
    case HexGridLayout::RECTANGLE: GenRectShape(); break;
    case HexGridLayout::HEXAGON: GenHexShape(); break;
    case HexGridLayout::TRIANGLE: GenTriangleShape(); break;
    case HexGridLayout::PARRALLELOGRAM: GenParrallShape(); break;
  }
}

// Offset rows (POINTY) or columns (FLAT): each second row or column shifts by half a tile.
void HexGrid::GenRectShape() {
  const int h = _params.horizontalTilesCount;
  const int v = _params.verticalTilesCount;
  if (_params.tileOrientation == HexOrientation::POINTY) {
    for (int s = 0; s < v; ++s) {
      // Starting q at -shift cancels the sideways drift of the s axis. Row 2 starts at q = -1,
      // where q + s / 2 is 0, and row 3 also at -1, where it is 0.5; each row has h tiles.
      const int shift = s / 2;
      for (int q = -shift; q < h - shift; ++q) AddTileAt(q, s);
    }
  } else {
    for (int q = 0; q < h; ++q) {
      const int shift = q / 2;
      for (int s = -shift; s < v - shift; ++s) AddTileAt(q, s);
    }
  }
}

void HexGrid::GenHexShape() {
  const int n = std::max(_params.horizontalTilesCount, _params.verticalTilesCount);
  for (int q = -n; q <= n; ++q) {
    // The bounds on s also keep r = -q - s within -n to n. With n = 2, the column q = 2 runs from
    // s = -2 to 0, and the whole shape has 19 tiles.
    for (int s = std::max(-n, -q - n); s <= std::min(n, -q + n); ++s) AddTileAt(q, s);
  }
}

void HexGrid::GenTriangleShape() {
  const int n = std::max(_params.horizontalTilesCount, _params.verticalTilesCount);
  for (int q = 0; q <= n; ++q) {
    // Each column is one tile shorter than the last: n = 2 gives 3 + 2 + 1 = 6 tiles.
    for (int s = 0; s <= n - q; ++s) AddTileAt(q, s);
  }
}

void HexGrid::GenParrallShape() {
  // Both ends are included, so counts of 3 and 2 give 4 * 3 = 12 tiles.
  for (int q = 0; q <= _params.horizontalTilesCount; ++q) {
    for (int s = 0; s <= _params.verticalTilesCount; ++s) AddTileAt(q, s);
  }
}

void HexGrid::AddTileAt(int q, int s) {
  const float L = _params.sideLength;
  const float fq = static_cast<float>(q);
  const float fs = static_cast<float>(s);
  float x, z;
  if (_params.tileOrientation == HexOrientation::POINTY) {
    // CoordsFromPosition inverts these formulas, so both must change together. With side length 1,
    // q = 1 and s = 2 give x = 3.464 and z = -3; back again, s = 6 / 3 = 2 and q = 2 - 1 = 1.
    x = kSqrt3 * L * (fq + fs / 2.0f);
    z = -1.5f * L * fs;
  } else {
    x = 1.5f * L * fq;
    z = -kSqrt3 * L * (fq / 2.0f + fs);
  }
  AddTile(HexTile(HexCoordinates(q, -q - s, s), L, _params.tileOrientation, _params.basePos + engine::Vector3(x, 0.0f, z)));
}

const HexTile* HexGrid::TileAt(const HexCoordinates& coords) const {
  const auto it = _tiles.find(coords);
  return it == _tiles.end() ? nullptr : it->second;
}

const HexTile* HexGrid::TileAt(int x, int y, int z) const { return TileAt(HexCoordinates(x, y, z)); }

const HexTile* HexGrid::TileFromPosition(const engine::Vector3& position) const {
  const std::optional<HexCoordinates> coords = CoordsFromPosition(position);
  return coords ? TileAt(*coords) : nullptr;
}

std::optional<HexCoordinates> HexGrid::CoordsFromPosition(const engine::Vector3& position) const {
  const engine::Vector3 p = position - _params.basePos;
  const float L = _params.sideLength;
  const float sqrt3L = 2.0f * 0.8660254f * L;
  float q, s;
  if (_params.tileOrientation == HexOrientation::POINTY) {
    s = -2.0f * p.z / (3.0f * L);
    q = p.x / sqrt3L + p.z / (3.0f * L);
  } else {
    q = 2.0f * p.x / (3.0f * L);
    s = -p.x / (3.0f * L) - p.z / sqrt3L;
  }
  // Derived rather than measured, so the fractional triple sums to 0 up to float error before
  // rounding.
  const float r = -q - s;
  // A zero side length gives infinities or NaN here, which have no cell either.
  std::optional<RoundedCube> c = RoundCube(q, r, s);
  if (!c) return std::nullopt;
  // Unlike HexRound, equal errors of r and s recompute r.
  FixLargestError(*c, EqualErrors::RECOMPUTE_R);
  return HexCoordinates(c->q, c->r, c->s);
}

void HexGrid::AppendIfPresent(const HexCoordinates& coords, std::vector<const HexTile*>& out) const {
  if (const HexTile* t = TileAt(coords)) out.push_back(t);
}

int HexGrid::Neighbours(const HexTile* tile, std::vector<const HexTile*>& out) const {
  out.clear();
  // Also the way out for the overloads by coordinates: without a tile at the centre they give
  // nothing, even where neighbours exist.
  if (tile == nullptr) return 0;
  for (const HexCoordinates& d : HexCoordinates::Directions()) AppendIfPresent(tile->Coords() + d, out);
  return static_cast<int>(out.size());
}

int HexGrid::Neighbours(const HexCoordinates& coords, std::vector<const HexTile*>& out) const {
  return Neighbours(TileAt(coords), out);
}

int HexGrid::Neighbours(int x, int y, int z, std::vector<const HexTile*>& out) const {
  return Neighbours(HexCoordinates(x, y, z), out);
}

int HexGrid::TilesInRange(const HexTile* center, int range, std::vector<const HexTile*>& out) const {
  // A minimum of -1 lets the centre through, since its length 0 is greater than -1.
  return TilesInRange(center, -1, range, out);
}

int HexGrid::TilesInRange(const HexCoordinates& center, int range, std::vector<const HexTile*>& out) const {
  return TilesInRange(TileAt(center), range, out);
}

int HexGrid::TilesInRange(int x, int y, int z, int range, std::vector<const HexTile*>& out) const {
  return TilesInRange(HexCoordinates(x, y, z), range, out);
}

int HexGrid::TilesInRange(const HexTile* center, int minRange, int maxRange,
                          std::vector<const HexTile*>& out) const {
  out.clear();
  if (center == nullptr) return 0;
  const HexCoordinates& c = center->Coords();
  for (int q = -maxRange; q <= maxRange; ++q) {
    // These bounds keep the third component within maxRange too, so no offset is longer than that.
    for (int r = std::max(-maxRange, -q - maxRange); r <= std::min(maxRange, -q + maxRange); ++r) {
      const HexCoordinates offset(q, r, -q - r);
      // The lower bound is exclusive: a minRange of 1 and a maxRange of 2 visit just the 12
      // offsets of length 2.
      if (offset.Length() > minRange) AppendIfPresent(c + offset, out);
    }
  }
  return static_cast<int>(out.size());
}

int HexGrid::TilesInLine(const HexCoordinates& start, const HexCoordinates& end,
                         std::vector<const HexTile*>& out) const {
  out.clear();
  const int n = Distance(start, end);
  // Without this case t would be 0 / 0, a NaN that HexRound rejects with an exception.
  if (n == 0) {
    AppendIfPresent(start, out);
    return static_cast<int>(out.size());
  }
  const auto lerp = [](int a, int b, float t) {
    return static_cast<float>(a) + static_cast<float>(b - a) * t;
  };
  for (int i = 0; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    // A point on the edge between two cells goes to one of them. From (0, 0, 0) to (2, -1, -1) the
    // middle point is (1, -0.5, -0.5); r and s both round to 0 with equal errors, s is recomputed,
    // and the line passes through (1, 0, -1).
    AppendIfPresent(HexCoordinates::HexRound(lerp(start.Q(), end.Q(), t), lerp(start.R(), end.R(), t),
                                             lerp(start.S(), end.S(), t)),
                    out);
  }
  return static_cast<int>(out.size());
}

}  // namespace Daruvex::Grid
