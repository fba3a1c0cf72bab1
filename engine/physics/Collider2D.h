#pragma once
// 2D colliders in the x-y plane (turned by the transform's rotation about z), for the 2D line
// casts and circle overlaps. Nothing simulates them.
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class Physics2DWorld;

struct SegmentHit2D {
  float distance = 0.0f;
  Vector2 normal{0.0f, 0.0f};
};

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  Vector2 offset{0.0f, 0.0f};
  bool isTrigger = false;

  void VisitFields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The first crossing of the ray (unit direction) within maxDistance; none from inside.
  virtual std::optional<SegmentHit2D> RayTest(const Vector2& origin, const Vector2& dir, float maxDistance) const = 0;
  virtual bool OverlapsCircle(const Vector2& center, float radius) const = 0;

 protected:
  Collider2D() = default;
  Collider2D(const Collider2D& other) : Component(other), offset(other.offset), isTrigger(other.isTrigger) {}

  // The shape's frame in the plane now: centre, angle about z (radians) and scale.
  struct Frame {
    Vector2 center;
    float cos;
    float sin;
    Vector2 scale;
    Vector2 ToLocal(const Vector2& p) const {
      const Vector2 d = p - center;
      return Vector2(cos * d.x + sin * d.y, -sin * d.x + cos * d.y);
    }
    Vector2 DirToWorld(const Vector2& d) const { return Vector2(cos * d.x - sin * d.y, sin * d.x + cos * d.y); }
  };
  Frame CurrentFrame() const;

 private:
  friend class Physics2DWorld;
  Physics2DWorld* world_ = nullptr;
  uint64_t sequence_ = 0;
};

class CircleCollider2D final : public CopyableComponent<CircleCollider2D, Collider2D> {
 public:
  float radius = 0.5f;

  void VisitFields(FieldVisitor& v) override;
  std::optional<SegmentHit2D> RayTest(const Vector2& origin, const Vector2& dir, float maxDistance) const override;
  bool OverlapsCircle(const Vector2& center, float radius) const override;
};

class BoxCollider2D final : public CopyableComponent<BoxCollider2D, Collider2D> {
 public:
  Vector2 size{1.0f, 1.0f};

  void VisitFields(FieldVisitor& v) override;
  std::optional<SegmentHit2D> RayTest(const Vector2& origin, const Vector2& dir, float maxDistance) const override;
  bool OverlapsCircle(const Vector2& center, float radius) const override;
};

}  // namespace engine
