#pragma once
// World-wide physics settings.
#include <cstdint>

#include "engine/math/Vector.h"

namespace engine {

struct PhysicsSettings {
  Vector3 gravity{0.0f, -9.81f, 0.0f};
  // Queries see transforms moved since the last step at once. Without it, poses are read at each
  // fixed step and by PhysicsWorld::SyncTransforms() only (cheaper when many colliders exist).
  bool syncTransformsBeforeQueries = true;
  // Bit b of entry a: layers a and b collide. Every layer collides with every layer by default.
  uint32_t layerCollision[32] = {
      ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u,
      ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u,
  };

  bool LayersCollide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (layerCollision[a] >> b) & 1u;
  }
  void SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    if (collide) {
      layerCollision[a] |= 1u << b;
      layerCollision[b] |= 1u << a;
    } else {
      layerCollision[a] &= ~(1u << b);
      layerCollision[b] &= ~(1u << a);
    }
  }
};

}  // namespace engine
