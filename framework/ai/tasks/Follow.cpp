/*
 * Runs a Locomotion::Follow, copying moveDistance at the start and the target before every tick,
 * so the followed object can be swapped mid-run.
 */
#include "framework/ai/tasks/Follow.h"

namespace Daruvex::AI::BT {

void FollowImpl::OnStart() {
  NavMeshLocomotionImpl::OnStart();
  CopyTo(_follow);
  _follow.moveDistance = moveDistance;
  CopyTarget(target, _follow.target);
  _follow.OnStart();
}

TaskStatus FollowImpl::Run() {
  CopyTarget(target, _follow.target);
  return Tick(_follow);
}

void FollowImpl::VisitFields(engine::FieldVisitor& v) {
  NavMeshLocomotionImpl::VisitFields(v);
  engine::VisitField(v, "moveDistance", moveDistance);
  engine::VisitField(v, "target", target);
}

}  // namespace Daruvex::AI::BT
