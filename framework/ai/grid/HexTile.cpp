/*
 * Computes a tile's six corners from its centre, outer radius and orientation, offsetting only x
 * and z so that the corners keep the centre's height.
 */
#include "framework/ai/grid/HexTile.h"

#include <cmath>

#include "engine/math/ScalarMath.h"

namespace Daruvex::Grid {

HexTile::HexTile(const HexCoordinates& coords, float outerRadius, HexOrientation orientation,
                 const engine::Vector3& center)
    : coords_(coords), center_(center) {
  // With radius 10, POINTY corner 1 is at 90 degrees, center + (0, 0, 10); FLAT corner 0 is center
  // + (10, 0, 0).
  const float offset = orientation == HexOrientation::POINTY ? 30.0f : 0.0f;
  for (int k = 0; k < CornerCount; ++k) {
    const float a = (60.0f * static_cast<float>(k) + offset) * engine::kDeg2Rad;
    corners_[static_cast<std::size_t>(k)] =
        center + engine::Vector3(std::cos(a) * outerRadius, 0.0f, std::sin(a) * outerRadius);
  }
}

}  // namespace Daruvex::Grid
