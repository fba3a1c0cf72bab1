#pragma once
// The closest point of a (possibly concave) mesh collider to a point, through the triangle octree
// of the collider's mesh. The tree is built once per collision mesh and shared by every holder of
// that mesh for the whole run.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "framework/motion/TriangleTree.h"

namespace engine {
struct TriangleList;
}

namespace Daruvex::Mesh {

class TriangleTreeMgr : public engine::CopyableComponent<TriangleTreeMgr> {
 public:
  // Debug lines of the candidate triangles.
  engine::Color color{0.59765625f, 0.84765625f, 0.9607843f, 1.0f};

  void VisitFields(engine::FieldVisitor& v) override { engine::VisitField(v, "color", color); }

  // Finds the mesh collider's mesh on this object and the tree for it, building it on first use;
  // without a mesh it logs and disables itself.
  void OnFirstFrame() override;

  // The world-space point of the mesh nearest to `to` among the triangles stored near the sphere
  // (to, bodyRadius); none before the start, without a tree, or with no triangle near.
  std::optional<engine::Vector3> ClosestPointOn(const engine::Vector3& to, float bodyRadius, bool displayDebugInfo,
                                                bool displayExtendedDebugInfo);

  // Closest point of the triangle to the point, by its vertex, edge and face regions; a
  // triangle without area is treated as its edges.
  static engine::Vector3 ClosestPointOnTriangleToPoint(const engine::Vector3& vertex1, const engine::Vector3& vertex2,
                                                       const engine::Vector3& vertex3, const engine::Vector3& point);
  // On the triangle's side of each edge (edges included).
  static bool PointLiesInTriangle(const engine::Vector3& pt, const engine::Vector3& a, const engine::Vector3& b,
                                  const engine::Vector3& c);
  // p1 and p2 on the same side of the line a-b (either on it counts).
  static bool SameSide(const engine::Vector3& p1, const engine::Vector3& p2, const engine::Vector3& a,
                       const engine::Vector3& b);

  // Editor drawing of the tree: a box per node and the edges of its triangles.
  void DrawGizmos() const;

  int MeshId() const { return meshId_; }
  // The collision mesh the tree was built from; null before the start.
  const std::shared_ptr<const engine::TriangleList>& SharedMesh() const { return sharedMesh_; }
  // This holder's tree (shared through the cache); null before the start.
  const TriangleTree* Tree() const { return tree_; }
  // The cached tree of a mesh id, or null.
  static const TriangleTree* CachedTree(int meshId);

 private:
  int meshId_ = 0;
  std::shared_ptr<const engine::TriangleList> sharedMesh_;
  const TriangleTree* tree_ = nullptr;  // owned by the cache, which never drops a tree
  std::vector<int> candidates_;         // reused by every query
};

}  // namespace Daruvex::Mesh
