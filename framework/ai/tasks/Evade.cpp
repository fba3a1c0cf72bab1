/*
 * Runs a Locomotion::Evade whose distances are copied once per start and whose target is refreshed
 * before each tick.
 */
#include "framework/ai/tasks/Evade.h"

namespace Daruvex::AI::BT {

void EvadeImpl::OnStart() {
  NavMeshLocomotionImpl::OnStart();
  CopyTo(_evade);
  _evade.evadeDistance = evadeDistance;
  _evade.lookAheadDistance = lookAheadDistance;
  _evade.targetDistPrediction = targetDistPrediction;
  _evade.targetDistPredictionMult = targetDistPredictionMult;
  CopyTarget(target, _evade.target);
  _evade.OnStart();
}

// A variable that switches to another object redirects the running behaviour on this very tick;
// one that becomes unset leaves it with the last transform.
TaskStatus EvadeImpl::Run() {
  CopyTarget(target, _evade.target);
  return Tick(_evade);
}

void EvadeImpl::VisitFields(engine::FieldVisitor& v) {
  NavMeshLocomotionImpl::VisitFields(v);
  engine::VisitField(v, "evadeDistance", evadeDistance);
  engine::VisitField(v, "lookAheadDistance", lookAheadDistance);
  engine::VisitField(v, "targetDistPrediction", targetDistPrediction);
  engine::VisitField(v, "targetDistPredictionMult", targetDistPredictionMult);
  engine::VisitField(v, "target", target);
}

}  // namespace Daruvex::AI::BT
