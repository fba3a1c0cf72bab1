/*
 * Sends the agent one step away from the target and picks a new step on each arrival. Between
 * arrivals _hasMoved remembers whether the last tick saw the agent moving, which tells a slow
 * start from getting stuck.
 */
#include "framework/ai/locomotion/Flee.h"

#include "engine/math/VectorMath.h"

namespace Daruvex::AI::Locomotion {

bool Flee::SetDestination(const engine::Vector3& destination) {
  engine::Vector3 p = destination;
  if (!SamplePosition(p)) return false;
  return NavMeshLocomotion::SetDestination(p);
}

engine::Vector3 Flee::Target() const {
  const engine::Vector3 self = AgentPosition();
  return self + engine::Normalized(self - target->Position()) * lookAheadDistance;
}

void Flee::OnStart() {
  NavMeshLocomotion::OnStart();
  _hasMoved = false;
  if (target) SetDestination(Target());
}

LocomotionStatus Flee::OnUpdate() {
  if (!target) return LocomotionStatus::FAILURE;
  if (engine::Distance(AgentPosition(), target->Position()) > fleedDistance) return LocomotionStatus::SUCCESS;
  if (HasArrived()) {
    // Arrived without moving: the step led nowhere.
    if (!_hasMoved || !SetDestination(Target())) return LocomotionStatus::FAILURE;
    // The new step must show movement of its own before its arrival counts.
    _hasMoved = false;
  } else {
    const bool moving = engine::SqrMagnitude(Velocity()) > 0.0f;
    // Standing still is accepted until movement has been seen; after that, a stop short of the
    // destination means the agent is stuck.
    if (!moving && _hasMoved) return LocomotionStatus::FAILURE;
    _hasMoved = moving;
  }
  UpdateNavMeshObstacle();
  return LocomotionStatus::RUNNING;
}

void Flee::OnReset() {
  NavMeshLocomotion::OnReset();
  target = nullptr;
}

}  // namespace Daruvex::AI::Locomotion
