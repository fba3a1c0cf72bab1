#pragma once
// A computed path: its status and its corners from start to end.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/navigation/PathStatus.h"

namespace engine {

struct NavigationPath {
  PathStatus status = PathStatus::INVALID;
  // Start point, the turning points and the end point (empty for an invalid path).
  std::vector<Vector3> corners;

  void Clear() {
    status = PathStatus::INVALID;
    corners.clear();
  }
  // Sum of the straight pieces between the corners.
  float Length() const {
    float total = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) total += glm::distance(corners[i - 1], corners[i]);
    return total;
  }
};

}  // namespace engine
