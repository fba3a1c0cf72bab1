/*
 * Turns the owner's transform through a Locomotion::RotateTowards, with settings copied at the
 * start and the target looked up at every tick.
 */
#include "framework/ai/tasks/RotateTowards.h"

#include "framework/ai/tasks/StockTaskStatus.h"

namespace Daruvex::AI::BT {

void RotateTowardsImpl::OnStart() {
  _rotateTowards.agent = GetTransform();
  _rotateTowards.angularSpeed = angularSpeed;
  _rotateTowards.rotationEpsilon = rotationEpsilon;
  _rotateTowards.onlyYForTarget = onlyYForTarget;
  _rotateTowards.OnStart();
}

TaskStatus RotateTowardsImpl::Run() {
  engine::SceneObject* o = target.Value().Get();
  // No OnUpdate happens on this path, so a target unset mid-run halts the turn, and setting it
  // again resumes without a new OnStart.
  if (o == nullptr) return TaskStatus::RUNNING;
  _rotateTowards.target = &o->GetTransform();
  return ToTaskStatus(_rotateTowards.OnUpdate());
}

void RotateTowardsImpl::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "angularSpeed", angularSpeed);
  engine::VisitField(v, "rotationEpsilon", rotationEpsilon);
  engine::VisitField(v, "onlyYForTarget", onlyYForTarget);
  engine::VisitField(v, "target", target);
}

}  // namespace Daruvex::AI::BT
