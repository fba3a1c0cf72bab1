#pragma once
// What a ray, line or sphere cast hit.
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {

class Collider;
class RigidBody;
class Transform;

struct RayHit {
  Vector3 point{0.0f, 0.0f, 0.0f};
  Vector3 normal{0.0f, 0.0f, 0.0f};
  float distance = 0.0f;
  // The hit triangle of a mesh collider; -1 for every other kind.
  int triangleIndex = -1;
  Vector2 textureCoord{0.0f, 0.0f};
  Ref<Collider> collider;

  Collider* GetCollider() const;
  Transform* GetTransform() const;
  RigidBody* GetRigidBody() const;
};

}  // namespace engine
