/*
 * Stores an unscaled centre and size and supplies the box-specific shape, bounds, ray, overlap and
 * closest-point answers that Collider calls for.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, both in the object's local space.
class BoxCollider final : public CopyableComponent<BoxCollider, Collider> {
 public:
  ColliderKind Kind() const override { return ColliderKind::BOX; }

  const Vector3& Center() const { return center_; }
  void SetCenter(const Vector3& center);
  const Vector3& Size() const { return size_; }
  void SetSize(const Vector3& size);

  void VisitFields(FieldVisitor& v) override;

 protected:
  std::optional<RayHit> RayTestAtPose(const Vector3& origin, const Vector3& dir, float maxDistance) const override;
  bool OverlapsSphereAtPose(const Vector3& center, float radius) const override;
  std::unique_ptr<btCollisionShape> BuildShape() const override;
  Vector3 LocalCenter() const override { return center_; }
  Bounds ComputeBounds() const override;
  Vector3 ClosestPointExact(const Vector3& point) const override;

 private:
  // Half the box per axis in world units. The absolute value keeps extents positive for negative
  // sizes: size (2, -4, 1) at scale (1, 1, 3) gives (1, 2, 1.5).
  Vector3 HalfExtents() const { return glm::abs(size_ * scale_) * 0.5f; }

  Vector3 center_{0.0f, 0.0f, 0.0f};
  Vector3 size_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
