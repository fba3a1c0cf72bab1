#pragma once
// 2D line casts and circle overlaps over the 2D colliders of the current world.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/TriggerQuery.h"

namespace engine {

class World;

struct RayHit2D {
  Vector2 point{0.0f, 0.0f};
  Vector2 normal{0.0f, 0.0f};
  float distance = 0.0f;
  float fraction = 0.0f;  // of the cast's length
  Ref<Collider2D> collider;
  Collider2D* GetCollider() const { return collider.Get(); }
};

// The registry of enabled 2D colliders of one world.
class Physics2DWorld final : public WorldSystem {
 public:
  static Physics2DWorld& Of(World& world);
  uint32_t Stages() const override { return 0; }
  void RunStage(FrameStage, World&) override {}

  void Add(Collider2D& c);
  void Remove(Collider2D& c);
  const std::vector<Collider2D*>& Colliders() const { return colliders_; }

 private:
  // Live registry: every entry leaves in its collider's OnDisable, OnDestroy or destructor.
  std::vector<Collider2D*> colliders_;
  uint64_t nextSequence_ = 1;
};

class Physics2D {
 public:
  static std::optional<RayHit2D> LineCast(const Vector2& start, const Vector2& end,
                                          uint32_t layerMask = Layers::kDefaultRaycastLayers,
                                          TriggerQuery triggers = TriggerQuery::IGNORE);
  // Colliders touching or inside the circle, in the order they were enabled.
  static std::vector<Collider2D*> OverlapCircle(const Vector2& center, float radius,
                                                uint32_t layerMask = Layers::kAllLayers,
                                                TriggerQuery triggers = TriggerQuery::IGNORE);
  static int OverlapCircle(const Vector2& center, float radius, std::span<Collider2D*> results,
                           uint32_t layerMask = Layers::kAllLayers, TriggerQuery triggers = TriggerQuery::IGNORE);
};

}  // namespace engine
