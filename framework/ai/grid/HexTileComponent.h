#pragma once
// Base of the component on a tile object of a hex grid component: the tile it shows. A concrete
// grid's tile type derives from it (and from AStarNode of itself, for the path finder).
#include "engine/core/Component.h"
#include "framework/ai/grid/HexTile.h"

namespace Daruvex::Grid {

class HexTileComponent : public engine::Component {
 public:
  // Set by the grid component when it makes the tile object.
  HexTile tile{HexCoordinates(0, 0, 0), 0.0f, HexOrientation::POINTY, engine::Vector3(0.0f)};

 protected:
  HexTileComponent() = default;
  HexTileComponent(const HexTileComponent&) = default;
};

}  // namespace Daruvex::Grid
