/*
 * Recomputes a point opposite the target's predicted position every tick and sends the agent
 * there. OnStart, OnUpdate and Target share _targetPosition, the position the prediction works
 * from.
 */
#include "framework/ai/locomotion/Evade.h"

#include "engine/math/VectorMath.h"
#include "framework/ai/locomotion/TargetPrediction.h"

namespace Daruvex::AI::Locomotion {

engine::Vector3 Evade::Target() {
  const engine::Vector3 self = AgentPosition();
  const engine::Vector3 predicted = PredictTargetPosition(self, engine::Magnitude(Velocity()), target->Position(),
                                                          _targetPosition, targetDistPrediction,
                                                          targetDistPredictionMult);
  // With the agent at x = 0, the prediction at x = 4 and lookAheadDistance 5, the destination is x
  // = -5.
  return self + engine::Normalized(self - predicted) * lookAheadDistance;
}

void Evade::OnStart() {
  NavMeshLocomotion::OnStart();
  if (!target) return;
  // Set before Target() runs, so the first prediction does not use a position left from an earlier
  // run.
  _targetPosition = target->Position();
  SetDestination(Target());
}

LocomotionStatus Evade::OnUpdate() {
  if (!target) return LocomotionStatus::FAILURE;
  if (engine::Distance(AgentPosition(), target->Position()) > evadeDistance) return LocomotionStatus::SUCCESS;
  SetDestination(Target());
  UpdateNavMeshObstacle();
  return LocomotionStatus::RUNNING;
}

void Evade::OnReset() {
  NavMeshLocomotion::OnReset();
  target = nullptr;
}

}  // namespace Daruvex::AI::Locomotion
