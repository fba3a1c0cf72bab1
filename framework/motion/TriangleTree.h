#pragma once
// The triangles of one collision mesh sorted into an octree in mesh space, so that a query near a
// point visits only the triangles of the nodes around it.
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"

namespace engine {
struct TriangleList;
}

namespace Daruvex::Mesh {

class TriangleTree {
 public:
  // A triangle by its vertex indices, with its mesh-space bounding box.
  struct Triangle {
    int Index0 = 0;
    int Index1 = 0;
    int Index2 = 0;
    engine::Vector3 Center{0.0f};
    engine::Vector3 Extents{0.0f};

    engine::Vector3 Min() const { return Center - Extents; }
    engine::Vector3 Max() const { return Center + Extents; }
  };

  // A cube of the octree. Children are ordered left (-x) / right (+x), top (+y) / bottom (-y),
  // front (+z) / back (-z) as the index constants say.
  struct Node {
    static constexpr int LEFT_TOP_FRONT = 0;
    static constexpr int RIGHT_TOP_FRONT = 1;
    static constexpr int LEFT_TOP_BACK = 2;
    static constexpr int RIGHT_TOP_BACK = 3;
    static constexpr int LEFT_BOTTOM_FRONT = 4;
    static constexpr int RIGHT_BOTTOM_FRONT = 5;
    static constexpr int LEFT_BOTTOM_BACK = 6;
    static constexpr int RIGHT_BOTTOM_BACK = 7;

    engine::Vector3 Center{0.0f};
    engine::Vector3 Extents{0.0f};  // half-size
    std::unique_ptr<std::array<Node, 8>> Children;  // none for a leaf
    std::vector<int> Triangles;                     // indices into the tree's triangles

    engine::Vector3 Min() const { return Center - Extents; }
    engine::Vector3 Max() const { return Center + Extents; }
    bool IsLeaf() const { return Children == nullptr; }
    void Init(const engine::Vector3& center, const engine::Vector3& extents);

    // Splits a childless node whose half-size exceeds 1 before it tests the triangle, then
    // stores the triangle in every leaf below `n` whose box meets the triangle's box.
    static void Insert(Node& n, const std::vector<Triangle>& ts, int t);
    // Eight children of half the size.
    static void Split(Node& node);
    // Boxes overlap on every axis; touching counts.
    static bool IntersectsTriangle(const Node& n, const Triangle& t);
    static bool IntersectsSphere(const Node& node, const engine::Vector3& p, float radius);
    // Nodes that meet the sphere and hold triangles, depth-first; appended to `out`.
    static void FindClosestNodes(const Node& node, const engine::Vector3& p, float r, std::vector<const Node*>& out);
    // Triangles of the nodes that meet the sphere, appended to `out` (duplicates included).
    static void FindClosestTriangles(const Node& node, const engine::Vector3& p, float r, std::vector<int>& out);
    static engine::Vector3 clampVector(const engine::Vector3& value, const engine::Vector3& min,
                                       const engine::Vector3& max);
  };

  // Builds the tree of a collision mesh. The root is a cube around the mesh origin of half-size
  // `Size`; triangles that index outside the vertex list are kept in `Triangles` but not stored.
  explicit TriangleTree(const engine::TriangleList& mesh);

  // Indices of the triangles stored in every node that meets the sphere (p, r), in mesh space:
  // `out` is cleared, filled in ascending order without repeats; returns the count.
  int FindClosestTriangles(const engine::Vector3& p, float r, std::vector<int>& out) const;
  // `out` is cleared; returns the count.
  int FindClosestNodes(const engine::Vector3& p, float r, std::vector<const Node*>& out) const;
  // The mesh-space corners of triangle n.
  std::array<engine::Vector3, 3> GetTrianglePoints(int n) const;
  // Centre and half-size of the points' bounding box.
  static engine::Bounds FromPoints(std::span<const engine::Vector3> points);
  // Nodes in the whole tree (a measure of its memory).
  int NodeCount() const;

  Node Root;
  int TriangleCount = 0;
  int VertexCount = 0;
  std::vector<engine::Vector3> Vertices;
  std::vector<Triangle> Triangles;
  float Size = 0.0f;
};

}  // namespace Daruvex::Mesh
