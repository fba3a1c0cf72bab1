/*
 * Moves the owner's transform through a Locomotion::MoveTowards that gets its settings at the
 * start and its target at each tick.
 */
#include "framework/ai/tasks/MoveTowards.h"

#include "framework/ai/tasks/StockTaskStatus.h"

namespace Daruvex::AI::BT {

void MoveTowardsImpl::OnStart() {
  _moveTowards.agent = GetTransform();
  _moveTowards.speed = speed;
  _moveTowards.angularSpeed = angularSpeed;
  _moveTowards.arriveDistance = arriveDistance;
  _moveTowards.lookAtTarget = lookAtTarget;
  _moveTowards.OnStart();
}

TaskStatus MoveTowardsImpl::Run() {
  engine::SceneObject* o = target.Value().Get();
  // Leaving before OnUpdate also keeps the behaviour from heading for the transform of an earlier
  // target once the variable is unset.
  if (o == nullptr) return TaskStatus::RUNNING;
  _moveTowards.target = &o->GetTransform();
  return ToTaskStatus(_moveTowards.OnUpdate());
}

void MoveTowardsImpl::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "speed", speed);
  engine::VisitField(v, "angularSpeed", angularSpeed);
  engine::VisitField(v, "arriveDistance", arriveDistance);
  engine::VisitField(v, "lookAtTarget", lookAtTarget);
  engine::VisitField(v, "target", target);
}

}  // namespace Daruvex::AI::BT
