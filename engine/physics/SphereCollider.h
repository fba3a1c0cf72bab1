/*
 * Describes a sphere collider by a local centre and radius, and overrides the collider's hooks for
 * queries, bounds and the Bullet shape.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere of `radius` around `center`; the radius scales with the largest scale axis.
class SphereCollider final : public CopyableComponent<SphereCollider, Collider> {
 public:
  ColliderKind Kind() const override { return ColliderKind::SPHERE; }

  const Vector3& Center() const { return center_; }
  void SetCenter(const Vector3& center);
  float Radius() const { return radius_; }
  void SetRadius(float radius);

  void VisitFields(FieldVisitor& v) override;

 protected:
  std::optional<RayHit> RayTestAtPose(const Vector3& origin, const Vector3& dir, float maxDistance) const override;
  bool OverlapsSphereAtPose(const Vector3& center, float radius) const override;
  std::unique_ptr<btCollisionShape> BuildShape() const override;
  Vector3 LocalCenter() const override { return center_; }
  Bounds ComputeBounds() const override;
  Vector3 ClosestPointExact(const Vector3& point) const override;

 private:
  // The radius after scaling, shared by the queries, the bounds and the Bullet shape so that they
  // agree on size.
  float WorldRadius() const;

  Vector3 center_{0.0f, 0.0f, 0.0f};
  // Stored unscaled and as given; a negative value loses its sign in WorldRadius().
  float radius_ = 0.5f;
};

}  // namespace engine
