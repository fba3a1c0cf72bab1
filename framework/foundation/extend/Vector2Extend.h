#pragma once
// Rotation of 2D vectors.
#include "engine/math/Vector.h"

namespace Daruvex::Extend {

class Vector2Extend {
 public:
  // Counter-clockwise by `degrees` (x toward y).
  static engine::Vector2 Rotate(const engine::Vector2& vec2, float degrees);
};

}  // namespace Daruvex::Extend
