#pragma once
// The volume a carving obstacle cuts out of the mesh: an upright prism over a convex footprint,
// or an upright cylinder.
#include <array>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {

struct NavigationCarve {
  RefBase source;               // the obstacle it comes from
  bool cylinder = false;
  std::array<Vector3, 4> footprint{};  // prism corners (y unused), convex, in order
  Vector3 center{0.0f};         // cylinder base centre
  float radius = 0.0f;
  float minY = 0.0f;
  float maxY = 0.0f;

  Vector3 BoundsMin() const;
  Vector3 BoundsMax() const;
  // Whether `other` differs by more than `tolerance` anywhere.
  bool MovedFrom(const NavigationCarve& other, float tolerance) const;
};

}  // namespace engine
