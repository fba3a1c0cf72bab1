#pragma once
// World-space triangles to build a navigation mesh from, each with its area.
#include <cstdint>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"

namespace engine {

struct TriangleList;

class NavigationGeometry {
 public:
  // A box of `size` around the origin of `localToWorld`, its faces pointing out.
  void AddBox(const Matrix4x4& localToWorld, const Vector3& center, const Vector3& size, int area);
  // Triangles in the space of `localToWorld`; front faces as the mesh collider has them
  // (normal = cross(b - a, c - a)).
  void AddTriangles(const Matrix4x4& localToWorld, const std::vector<Vector3>& vertices,
                    const std::vector<uint32_t>& indices, int area);
  void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, int area);
  void Clear();

  bool Empty() const { return areas_.empty(); }
  int TriangleCount() const { return static_cast<int>(areas_.size()); }
  const std::vector<float>& Vertices() const { return vertices_; }   // x, y, z per vertex
  const std::vector<int>& Triangles() const { return triangles_; }   // three vertices each
  const std::vector<int>& Areas() const { return areas_; }           // area index per triangle
  const Vector3& BoundsMin() const { return min_; }
  const Vector3& BoundsMax() const { return max_; }

 private:
  int AddVertex(const Vector3& p);

  std::vector<float> vertices_;
  std::vector<int> triangles_;
  std::vector<int> areas_;
  Vector3 min_{0.0f};
  Vector3 max_{0.0f};
};

}  // namespace engine
