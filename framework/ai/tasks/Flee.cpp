/*
 * Runs a Locomotion::Flee on settings copied at the start and a target read again at each tick.
 */
#include "framework/ai/tasks/Flee.h"

namespace Daruvex::AI::BT {

void FleeImpl::OnStart() {
  NavMeshLocomotionImpl::OnStart();
  CopyTo(_flee);
  _flee.fleedDistance = fleedDistance;
  _flee.lookAheadDistance = lookAheadDistance;
  CopyTarget(target, _flee.target);
  // Starts last, once the agent, the distances and any set target are in place.
  _flee.OnStart();
}

TaskStatus FleeImpl::Run() {
  CopyTarget(target, _flee.target);
  return Tick(_flee);
}

void FleeImpl::VisitFields(engine::FieldVisitor& v) {
  NavMeshLocomotionImpl::VisitFields(v);
  engine::VisitField(v, "fleedDistance", fleedDistance);
  engine::VisitField(v, "lookAheadDistance", lookAheadDistance);
  engine::VisitField(v, "target", target);
}

}  // namespace Daruvex::AI::BT
