#pragma once
// How a hex grid is laid out: the hexagons' orientation, the grid's shape and size, where it
// stands, and the tile objects a grid component makes for it.
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class SceneObject;
}

namespace Daruvex::Grid {

enum class HexOrientation : int {
  POINTY = 0,  // a corner points along +z and -z
  FLAT = 1,    // an edge faces +z and -z
};

enum class HexGridLayout : int {
  RECTANGLE = 0,
  HEXAGON = 1,
  TRIANGLE = 2,
  PARRALLELOGRAM = 3,
};

struct HexGridParams : public engine::Reflected {
  engine::Vector3 basePos{0.0f};  // world position of coordinates (0, 0, 0)
  int horizontalTilesCount = 0;
  int verticalTilesCount = 0;
  HexOrientation tileOrientation = HexOrientation::POINTY;
  HexGridLayout gridShape = HexGridLayout::RECTANGLE;
  float sideLength = 0.0f;  // a hexagon's side, which equals its outer radius
  engine::Ref<engine::SceneObject> tileTemplate;  // what a grid component clones per tile
  std::string tileLayerName;                      // the layer of those tile objects

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace Daruvex::Grid
