#pragma once
// Collision meshes for the motion tests, built in code.
#include <functional>
#include <memory>

#include "engine/math/Vector.h"
#include "engine/physics/TriangleList.h"

namespace test {

// A closed box of `size` around the origin, faces outward.
inline std::shared_ptr<engine::TriangleList> BoxMesh(const engine::Vector3& size) {
  auto t = std::make_shared<engine::TriangleList>();
  const engine::Vector3 h = size * 0.5f;
  t->vertices = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                 {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
  t->indices = {0, 3, 2, 0, 2, 1, 4, 5, 6, 4, 6, 7, 0, 4, 7, 0, 7, 3,
                1, 2, 6, 1, 6, 5, 0, 1, 5, 0, 5, 4, 3, 7, 6, 3, 6, 2};
  return t;
}

// A height field of nx by nz cells of `cell` units, centred on the origin, facing up: two
// triangles per cell, the height of each corner from `height(x, z)`.
inline std::shared_ptr<engine::TriangleList> GridMesh(int nx, int nz, float cell,
                                                      const std::function<float(float, float)>& height) {
  auto t = std::make_shared<engine::TriangleList>();
  const float x0 = -0.5f * static_cast<float>(nx) * cell, z0 = -0.5f * static_cast<float>(nz) * cell;
  for (int j = 0; j <= nz; ++j) {
    for (int i = 0; i <= nx; ++i) {
      const float x = x0 + static_cast<float>(i) * cell, z = z0 + static_cast<float>(j) * cell;
      t->vertices.emplace_back(x, height(x, z), z);
    }
  }
  const auto at = [nx](int i, int j) { return static_cast<uint32_t>(j * (nx + 1) + i); };
  for (int j = 0; j < nz; ++j) {
    for (int i = 0; i < nx; ++i) {
      // cross(b - a, c - a) points up for (i,j), (i,j+1), (i+1,j+1).
      t->indices.insert(t->indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1)});
      t->indices.insert(t->indices.end(), {at(i, j), at(i + 1, j + 1), at(i + 1, j)});
    }
  }
  return t;
}

}  // namespace test
