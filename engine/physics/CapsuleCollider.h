#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule around `center`: `height` from end to end (caps included) along the local axis
// `direction` (0 x, 1 y, 2 z).
class CapsuleCollider final : public CopyableComponent<CapsuleCollider, Collider> {
 public:
  ColliderKind Kind() const override { return ColliderKind::CAPSULE; }

  const Vector3& Center() const { return center_; }
  void SetCenter(const Vector3& center);
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  float Height() const { return height_; }
  void SetHeight(float height);
  int Direction() const { return direction_; }
  void SetDirection(int direction);

  void VisitFields(FieldVisitor& v) override;

 protected:
  std::optional<RayHit> RayTestAtPose(const Vector3& origin, const Vector3& dir, float maxDistance) const override;
  bool OverlapsSphereAtPose(const Vector3& center, float radius) const override;
  std::unique_ptr<btCollisionShape> BuildShape() const override;
  Vector3 LocalCenter() const override { return center_; }
  Bounds ComputeBounds() const override;
  Vector3 ClosestPointExact(const Vector3& point) const override;

 private:
  float WorldRadius() const;
  // Half the length of the axis segment between the caps' centres.
  float HalfSegment() const;
  Vector3 SegmentA() const;
  Vector3 SegmentB() const;
  int Axis() const { return direction_ >= 0 && direction_ <= 2 ? direction_ : 1; }

  Vector3 center_{0.0f, 0.0f, 0.0f};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
