#pragma once
// Triangles for a mesh collider: vertices in the object's local space and three indices per
// triangle. Front faces wind clockwise seen from the front (normal = cross(b - a, c - a)).
// Each list has an instance id of its own (a copy gets a new one), so that caches can key
// data built from a mesh by it.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {

struct TriangleList : Object {
  std::vector<Vector3> vertices;
  std::vector<uint32_t> indices;

  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  bool Empty() const { return indices.size() < 3 || vertices.empty(); }
};

}  // namespace engine
