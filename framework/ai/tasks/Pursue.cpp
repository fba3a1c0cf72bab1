/*
 * Runs a Locomotion::Pursue with prediction settings fixed at the start and a target that can
 * change from tick to tick.
 */
#include "framework/ai/tasks/Pursue.h"

namespace Daruvex::AI::BT {

void PursueImpl::OnStart() {
  NavMeshLocomotionImpl::OnStart();
  CopyTo(_pursue);
  _pursue.targetDistPrediction = targetDistPrediction;
  _pursue.targetDistPredictionMult = targetDistPredictionMult;
  CopyTarget(target, _pursue.target);
  _pursue.OnStart();
}

// Refreshing the target first lets this tick already chase a newly set object; an unset variable
// keeps the previous one.
TaskStatus PursueImpl::Run() {
  CopyTarget(target, _pursue.target);
  return Tick(_pursue);
}

void PursueImpl::VisitFields(engine::FieldVisitor& v) {
  NavMeshLocomotionImpl::VisitFields(v);
  engine::VisitField(v, "targetDistPrediction", targetDistPrediction);
  engine::VisitField(v, "targetDistPredictionMult", targetDistPredictionMult);
  engine::VisitField(v, "target", target);
}

}  // namespace Daruvex::AI::BT
