#pragma once
// One step of ground-bound movement over any mover and ground probe, so that the rule can be
// driven by the physics world or, in tests, by a script.
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/physics/CollisionFlags.h"

namespace Daruvex::Utilities {

// Gravity of the step, in units per second (only it is scaled by the frame delta).
inline constexpr float kGroundStepGravity = 9.0f;

// Lifts the transform by up x deltaTime, moves by (velocity.x, velocity.y - 9 x deltaTime,
// velocity.z) through `move` (which returns the collision flags), and keeps the step when it
// touched ground below, or when `hasGroundBelow(position)` finds ground, unless it touched
// something at its sides and that is not allowed. A step that is not kept puts the transform
// back where it was; returns whether it was kept.
template <class MoveFn, class GroundFn>
bool GroundStep(engine::Transform& transform, const engine::Vector3& velocity, bool allowSideCollision,
                float deltaTime, MoveFn&& move, GroundFn&& hasGroundBelow) {
  const engine::Vector3 remembered = transform.Position();
  transform.SetPosition(remembered + engine::Vector3(0.0f, 1.0f, 0.0f) * deltaTime);
  const engine::CollisionFlags flags =
      move(engine::Vector3(velocity.x, velocity.y - kGroundStepGravity * deltaTime, velocity.z));
  if (allowSideCollision || !engine::HasFlag(flags, engine::CollisionFlags::SIDES)) {
    if (engine::HasFlag(flags, engine::CollisionFlags::BELOW)) return true;
    if (hasGroundBelow(transform.Position())) return true;
  }
  transform.SetPosition(remembered);
  return false;
}

}  // namespace Daruvex::Utilities
