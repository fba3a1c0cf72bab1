/*
 * Issues a new destination only when the target has strayed from _lastTargetPosition, not every
 * tick, and halts the agent once when it is close.
 */
#include "framework/ai/locomotion/Follow.h"

#include "engine/math/VectorMath.h"

namespace Daruvex::AI::Locomotion {

void Follow::OnStart() {
  NavMeshLocomotion::OnStart();
  if (!target) return;
  // Far from where it is, so that the first tick sets off after it.
  _lastTargetPosition = target->Position() + engine::Vec3::one * (moveDistance + 1.0f);
  _hasMoved = false;
}

LocomotionStatus Follow::OnUpdate() {
  if (!target) return LocomotionStatus::FAILURE;
  const engine::Vector3 at = target->Position();
  // With moveDistance 2, OnStart stores a point 3 off on each axis, about 5.2 away, so the first
  // tick passes this test.
  if (engine::Distance(at, _lastTargetPosition) >= moveDistance) {
    SetDestination(at);
    _lastTargetPosition = at;
    _hasMoved = true;
  } else if (_hasMoved && engine::Distance(AgentPosition(), at) < moveDistance) {
    Stop();
    _hasMoved = false;
    // Later movement is measured from where the target was when the agent stopped.
    _lastTargetPosition = at;
  }
  UpdateNavMeshObstacle();
  return LocomotionStatus::RUNNING;
}

void Follow::OnReset() {
  NavMeshLocomotion::OnReset();
  target = nullptr;
}

}  // namespace Daruvex::AI::Locomotion
