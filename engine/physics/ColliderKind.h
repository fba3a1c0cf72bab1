#pragma once
// The exact kind of a collider, for code that treats kinds differently (push-out, closest points).

namespace engine {

enum class ColliderKind : int {
  BOX = 0,
  SPHERE = 1,
  CAPSULE = 2,
  MESH = 3,
  TERRAIN = 4,
  WHEEL = 5,
  CHARACTER_CONTROLLER = 6,
};

const char* ToString(ColliderKind kind);

}  // namespace engine
