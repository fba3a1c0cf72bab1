#pragma once

namespace engine {

enum class ObstacleShape : int {
  CAPSULE = 0,  // upright, `radius` and `height`
  BOX = 1,      // `size`
};

}  // namespace engine
