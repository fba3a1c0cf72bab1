/*
 * Offers the grid's layout settings to a field visitor one after another, each under a string key
 * spelled like its member, so renaming a member does not rename its key.
 */
#include "framework/ai/grid/HexGridParams.h"

#include "engine/core/SceneObject.h"

namespace Daruvex::Grid {

void HexGridParams::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "basePos", basePos);
  engine::VisitField(v, "horizontalTilesCount", horizontalTilesCount);
  engine::VisitField(v, "verticalTilesCount", verticalTilesCount);
  engine::VisitField(v, "tileOrientation", tileOrientation);
  engine::VisitField(v, "gridShape", gridShape);
  engine::VisitField(v, "sideLength", sideLength);
  engine::VisitField(v, "tileTemplate", tileTemplate);
  engine::VisitField(v, "tileLayerName", tileLayerName);
}

}  // namespace Daruvex::Grid
