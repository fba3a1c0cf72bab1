#pragma once
// A character's upright capsule moved by code: Move slides along what it meets and reports where
// it touched. It is a collider for queries and triggers, and dynamic bodies collide with it.
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"

class btCapsuleShape;
class btCollisionObject;

namespace engine {

class CharacterController final : public Collider {
 public:
  CharacterController();
  CharacterController(const CharacterController& other);
  ~CharacterController() override;
  std::unique_ptr<Component> CloneComponent() const override;

  ColliderKind Kind() const override { return ColliderKind::CHARACTER_CONTROLLER; }

  // Designer fields; the shape follows radius, height and center at the next move or query.
  float radius = 0.5f;
  float height = 2.0f;
  Vector3 center{0.0f, 0.0f, 0.0f};
  float slopeLimit = 45.0f;  // degrees
  float stepOffset = 0.3f;
  float skinWidth = 0.08f;
  float minMoveDistance = 0.001f;

  // Moves by `motion` (this frame's displacement), sliding along what it meets.
  CollisionFlags Move(const Vector3& motion);
  // Moves at `speed` (units per second; y ignored) for this frame with gravity; true when grounded.
  bool SimpleMove(const Vector3& speed);

  bool IsGrounded() const { return grounded_; }
  CollisionFlags Flags() const { return flags_; }
  // The displacement of the last move over that frame's delta time.
  Vector3 Velocity() const { return velocity_; }

  void VisitFields(FieldVisitor& v) override;

 protected:
  std::optional<RayHit> RayTestAtPose(const Vector3& origin, const Vector3& dir, float maxDistance) const override;
  bool OverlapsSphereAtPose(const Vector3& center, float radius) const override;
  std::unique_ptr<btCollisionShape> BuildShape() const override;
  Vector3 LocalCenter() const override { return center; }
  Bounds ComputeBounds() const override;
  Vector3 ClosestPointExact(const Vector3& point) const override;
  bool KeepsUpright() const override { return true; }

 public:
  // A contact of the capsule with another collider (used by the move).
  struct Contact;

 private:
  float WorldRadius() const;
  float HalfSegment() const;
  Vector3 SegmentA(const Vector3& c) const { return c - Vector3(0.0f, HalfSegment(), 0.0f); }
  Vector3 SegmentB(const Vector3& c) const { return c + Vector3(0.0f, HalfSegment(), 0.0f); }
  void RefreshShapeIfEdited();
  CollisionFlags Classify(const Vector3& capsuleCenter, const Vector3& point) const;
  // Sweeps the capsule; false when nothing is in the way.
  bool Sweep(const Vector3& from, const Vector3& to, float& fraction, Vector3& normal, Vector3& point) const;
  // Collide and slide from pos along motion; adds what it met to flags and lowers *lowestHit to
  // the height above the feet of the lowest point it ran into.
  Vector3 Slide(Vector3 pos, const Vector3& motion, CollisionFlags& flags, float* lowestHit = nullptr) const;
  // The end of a move that steps up onto an obstacle, or none when it cannot.
  std::optional<Vector3> TryStep(const Vector3& start, const Vector3& motion, float slopeCos, CollisionFlags& flags) const;
  // Contacts of the capsule (grown by the probe distance when `probe`) centred at `c`.
  void Contacts(const Vector3& c, bool probe) const;

  bool grounded_ = false;
  CollisionFlags flags_ = CollisionFlags::NONE;
  Vector3 velocity_{0.0f};
  float verticalSpeed_ = 0.0f;
  mutable std::vector<Contact> contacts_;
  std::unique_ptr<btCapsuleShape> probeShape_;
  std::unique_ptr<btCollisionObject> probeObject_;
  float builtRadius_ = -1.0f;
  float builtHeight_ = -1.0f;
  Vector3 builtCenter_{0.0f};
};

}  // namespace engine
