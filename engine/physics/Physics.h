#pragma once
// The physics queries and settings of the current world, for code that has no world at hand.
// Every call answers "nothing" when there is no current world.
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/physics/RayHit.h"
#include "engine/physics/TriggerQuery.h"

namespace engine {

class Collider;

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static Vector3 Gravity();
  static void SetGravity(const Vector3& gravity);
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  static void SyncTransforms();

  static std::optional<RayHit> RayCast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                                       uint32_t layerMask = Layers::kDefaultRaycastLayers,
                                       TriggerQuery triggers = TriggerQuery::IGNORE);
  static std::optional<RayHit> RayCast(const Ray& ray, float maxDistance = kInfinity,
                                       uint32_t layerMask = Layers::kDefaultRaycastLayers,
                                       TriggerQuery triggers = TriggerQuery::IGNORE);
  // One hit per collider, nearest first.
  static std::vector<RayHit> RayCastAll(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                                        uint32_t layerMask = Layers::kDefaultRaycastLayers,
                                        TriggerQuery triggers = TriggerQuery::IGNORE);
  // The nearest hits that fit into a caller's buffer, nearest first; the count. No allocation.
  static int RayCastAll(const Vector3& origin, const Vector3& direction, float maxDistance, std::span<RayHit> results,
                        uint32_t layerMask = Layers::kDefaultRaycastLayers, TriggerQuery triggers = TriggerQuery::IGNORE);
  static std::optional<RayHit> LineCast(const Vector3& start, const Vector3& end,
                                        uint32_t layerMask = Layers::kDefaultRaycastLayers,
                                        TriggerQuery triggers = TriggerQuery::IGNORE);
  static std::optional<RayHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                          float maxDistance = kInfinity,
                                          uint32_t layerMask = Layers::kDefaultRaycastLayers,
                                          TriggerQuery triggers = TriggerQuery::IGNORE);
  static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                              uint32_t layerMask = Layers::kAllLayers,
                                              TriggerQuery triggers = TriggerQuery::IGNORE);
  // Into the caller's buffer: at most results.size() colliders; returns how many.
  static int OverlapSphere(const Vector3& center, float radius, std::span<Collider*> results,
                           uint32_t layerMask = Layers::kAllLayers, TriggerQuery triggers = TriggerQuery::IGNORE);
  // Colliders touching or inside a box of half sizes `halfExtents` turned by `rotation`.
  static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& rotation = Quaternion(1.0f, 0.0f, 0.0f, 0.0f),
                                           uint32_t layerMask = Layers::kAllLayers,
                                           TriggerQuery triggers = TriggerQuery::IGNORE);
  static int OverlapBox(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                        const Quaternion& rotation = Quaternion(1.0f, 0.0f, 0.0f, 0.0f),
                        uint32_t layerMask = Layers::kAllLayers, TriggerQuery triggers = TriggerQuery::IGNORE);
};

}  // namespace engine
