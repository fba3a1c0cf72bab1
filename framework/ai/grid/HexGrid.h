#pragma once
// A grid of hexagonal tiles on the horizontal plane, laid out in one of four shapes, with the
// conversions between world positions and coordinates and the usual queries. Plain data: the
// grid owns its tiles and keeps them in the order they were added.
//
// Queries that give several tiles fill the caller's list (cleared first) and return the count;
// coordinates with no tile are left out, never an error.
#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector.h"
#include "framework/ai/grid/HexCoordinates.h"
#include "framework/ai/grid/HexGridParams.h"
#include "framework/ai/grid/HexTile.h"

namespace Daruvex::Grid {

class HexGrid {
 public:
  explicit HexGrid(const HexGridParams& params) : _params(params) {}
  HexGrid(const HexGrid&) = delete;
  HexGrid& operator=(const HexGrid&) = delete;

  // Every tile, in the order added.
  std::vector<const HexTile*> Tiles() const;
  int TileCount() const { return static_cast<int>(order_.size()); }
  float OuterRadius() const { return _params.sideLength; }
  float InnerRadius() const { return _params.sideLength * 0.8660254f; }

  // Throws std::logic_error when a tile already stands at its coordinates.
  void AddTile(const HexTile& tile);
  void ClearGrid();
  // Replaces the tiles with those of the shape the parameters name (none for an unknown shape).
  void CreateGrid();

  const HexTile* TileAt(const HexCoordinates& coords) const;
  // Throws std::invalid_argument unless x + y + z = 0, as every (x, y, z) overload below.
  const HexTile* TileAt(int x, int y, int z) const;
  const HexTile* TileFromPosition(const engine::Vector3& position) const;
  // The coordinates of the cell under a world position (its height ignored); none for a
  // position that is not finite or lies so far out that no cell there can be told apart.
  std::optional<HexCoordinates> CoordsFromPosition(const engine::Vector3& position) const;

  // The existing tiles next to the tile, in the order of HexCoordinates::Directions().
  int Neighbours(const HexTile* tile, std::vector<const HexTile*>& out) const;
  int Neighbours(const HexCoordinates& coords, std::vector<const HexTile*>& out) const;
  int Neighbours(int x, int y, int z, std::vector<const HexTile*>& out) const;

  // Every tile within `range` steps of the centre, the centre included, by q and then r. The
  // overloads by coordinates need a tile at the centre and give nothing without one.
  int TilesInRange(const HexTile* center, int range, std::vector<const HexTile*>& out) const;
  int TilesInRange(const HexCoordinates& center, int range, std::vector<const HexTile*>& out) const;
  int TilesInRange(int x, int y, int z, int range, std::vector<const HexTile*>& out) const;
  // The ring of tiles from minRange + 1 to maxRange steps away, in the order of the disc.
  int TilesInRange(const HexTile* center, int minRange, int maxRange, std::vector<const HexTile*>& out) const;

  static int Distance(const HexCoordinates& a, const HexCoordinates& b) { return HexCoordinates::Distance(a, b); }
  static int Distance(const HexTile& a, const HexTile& b) { return Distance(a.Coords(), b.Coords()); }

  // The tiles on the straight line from start to end, start first: the cells under n + 1 evenly
  // spaced points for a distance n.
  int TilesInLine(const HexCoordinates& start, const HexCoordinates& end, std::vector<const HexTile*>& out) const;

 private:
  void GenRectShape();
  void GenHexShape();
  void GenTriangleShape();
  void GenParrallShape();
  // Places and adds the tile (q, -q - s, s).
  void AddTileAt(int q, int s);
  void AppendIfPresent(const HexCoordinates& coords, std::vector<const HexTile*>& out) const;

  HexGridParams _params;
  std::deque<HexTile> order_;  // stable addresses, in the order added
  std::unordered_map<HexCoordinates, const HexTile*> _tiles;
};

}  // namespace Daruvex::Grid
