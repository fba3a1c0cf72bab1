#pragma once
// The answer of a point query on the navigation mesh (sampling, surface rays, closest edge).
#include "engine/math/Vector.h"

namespace engine {

struct NavigationHit {
  bool hit = false;           // surface rays: stopped before the target
  Vector3 position{0.0f};     // the point found (sample, stop or edge point)
  Vector3 normal{0.0f};       // edge normal for rays and edges, up for samples
  float distance = 0.0f;      // from the query point
  int mask = 0;               // area bit of the polygon under the point
};

}  // namespace engine
