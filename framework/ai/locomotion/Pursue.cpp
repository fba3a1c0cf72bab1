/*
 * Aims the agent at a predicted point and renews that destination on each update, until it arrives
 * or the target is lost. _targetPosition is the reference position handed to the prediction.
 */
#include "framework/ai/locomotion/Pursue.h"

#include "engine/math/VectorMath.h"
#include "framework/ai/locomotion/TargetPrediction.h"

namespace Daruvex::AI::Locomotion {

// Dereferences the target unchecked, so callers test it first, as OnStart and OnUpdate do.
engine::Vector3 Pursue::Target() {
  return PredictTargetPosition(AgentPosition(), engine::Magnitude(Velocity()), target->Position(), _targetPosition,
                               targetDistPrediction, targetDistPredictionMult);
}

void Pursue::OnStart() {
  NavMeshLocomotion::OnStart();
  if (!target) return;
  // Set before Target() reads it for the first prediction.
  _targetPosition = target->Position();
  SetDestination(Target());
}

LocomotionStatus Pursue::OnUpdate() {
  if (!target) return LocomotionStatus::FAILURE;
  // Tested before the new request, whose pending path would count as not arrived.
  if (HasArrived()) return LocomotionStatus::SUCCESS;
  SetDestination(Target());
  UpdateNavMeshObstacle();
  return LocomotionStatus::RUNNING;
}

void Pursue::OnReset() {
  NavMeshLocomotion::OnReset();
  target = nullptr;
}

}  // namespace Daruvex::AI::Locomotion
