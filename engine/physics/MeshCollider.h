#pragma once
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/TriangleList.h"

namespace engine {

// A collider made of a triangle list. Triangles are one-sided: rays hit front faces only.
// A convex one stands for the solid its triangles enclose and may sit on a dynamic body.
class MeshCollider final : public CopyableComponent<MeshCollider, Collider> {
 public:
  ColliderKind Kind() const override { return ColliderKind::MESH; }

  const std::shared_ptr<const TriangleList>& Mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const TriangleList> mesh);
  bool Convex() const { return convex_; }
  void SetConvex(bool convex);

  void VisitFields(FieldVisitor& v) override;

 protected:
  std::optional<RayHit> RayTestAtPose(const Vector3& origin, const Vector3& dir, float maxDistance) const override;
  bool OverlapsSphereAtPose(const Vector3& center, float radius) const override;
  std::unique_ptr<btCollisionShape> BuildShape() const override;
  Bounds ComputeBounds() const override;

 private:
  bool HasTriangles() const { return mesh_ != nullptr && !mesh_->Empty(); }
  Vector3 ScaledVertex(uint32_t i) const { return mesh_->vertices[i] * scale_; }
  bool ValidTriangle(int t) const;

  std::shared_ptr<const TriangleList> mesh_;
  bool convex_ = false;
  // Local bounds of the scaled vertices, refreshed with the shape.
  mutable Vector3 localMin_{0.0f};
  mutable Vector3 localMax_{0.0f};
};

}  // namespace engine
