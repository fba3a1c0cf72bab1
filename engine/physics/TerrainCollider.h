#pragma once
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/Collider.h"

namespace engine {

// Recognised by kind only: a terrain has no shape here, so queries and bodies never meet it.
class TerrainCollider final : public CopyableComponent<TerrainCollider, Collider> {
 public:
  ColliderKind Kind() const override { return ColliderKind::TERRAIN; }

 protected:
  std::optional<RayHit> RayTestAtPose(const Vector3&, const Vector3&, float) const override { return std::nullopt; }
  bool OverlapsSphereAtPose(const Vector3&, float) const override { return false; }
  std::unique_ptr<btCollisionShape> BuildShape() const override { return nullptr; }
  Bounds ComputeBounds() const override { return Bounds(shapePosition_, Vector3(0.0f)); }
};

}  // namespace engine
