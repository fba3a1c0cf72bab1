#pragma once
// One hexagonal tile of a grid: its coordinates, its centre in the world and its six corners on
// the horizontal plane.
#include <array>

#include "engine/math/Vector.h"
#include "framework/ai/grid/HexCoordinates.h"
#include "framework/ai/grid/HexGridParams.h"

namespace Daruvex::Grid {

class HexTile {
 public:
  static constexpr int CornerCount = 6;

  // Corner k lies at 60 k degrees (FLAT) or 60 k + 30 degrees (POINTY) from +x towards +z.
  HexTile(const HexCoordinates& coords, float outerRadius, HexOrientation orientation, const engine::Vector3& center);

  const HexCoordinates& Coords() const { return coords_; }
  const engine::Vector3& Center() const { return center_; }
  const std::array<engine::Vector3, CornerCount>& Corners() const { return corners_; }

  // Tiles of one grid have distinct coordinates, so equal coordinates mean the same tile.
  friend bool operator==(const HexTile& a, const HexTile& b) { return a.coords_ == b.coords_; }

 private:
  HexCoordinates coords_;
  engine::Vector3 center_;
  std::array<engine::Vector3, CornerCount> corners_;
};

}  // namespace Daruvex::Grid
