#include "framework/foundation/extend/Vector2Extend.h"

#include <cmath>

namespace Daruvex::Extend {

engine::Vector2 Vector2Extend::Rotate(const engine::Vector2& vec2, float degrees) {
  const float a = degrees * 0.017453292f;
  const float c = std::cos(a);
  const float s = std::sin(a);
  return engine::Vector2(vec2.x * c - vec2.y * s, vec2.y * c + vec2.x * s);
}

}  // namespace Daruvex::Extend
