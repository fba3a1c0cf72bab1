/*
 * Walks to a target or a fixed position through a Locomotion::Seek, whose events come back as this
 * task's virtual hooks.
 */
#include "framework/ai/tasks/Seek.h"

namespace Daruvex::AI::BT {

void SeekImpl::OnStart() {
  NavMeshLocomotionImpl::OnStart();
  CopyTo(_seek);
  _seek.targetPosition = targetPosition;
  CopyTarget(target, _seek.target);
  // The callbacks are set before the behaviour starts because onMove belongs to the start itself;
  // calling through this reaches a derived class's overrides.
  _seek.onMove = [this] { OnMove(); };
  _seek.onMoving = [this] { OnMoving(); };
  _seek.onArrived = [this] { OnArrived(); };
  _seek.OnStart();
}

void SeekImpl::OnEnd() { _seek.OnEnd(); }

TaskStatus SeekImpl::Run() {
  CopyTarget(target, _seek.target);
  _seek.targetPosition = targetPosition;
  return Tick(_seek);
}

void SeekImpl::VisitFields(engine::FieldVisitor& v) {
  NavMeshLocomotionImpl::VisitFields(v);
  engine::VisitField(v, "target", target);
  engine::VisitField(v, "targetPosition", targetPosition);
}

}  // namespace Daruvex::AI::BT
