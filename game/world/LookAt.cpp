/*
 * Fixes the point to look at when the task starts and leaves the turning to the inherited look.
 * The done flag is set on SUCCESS alone, so a look that was cut short is tried again at the next
 * start.
 */
#include "game/world/LookAt.h"

#include "engine/core/Transform.h"
#include "game/world/TaskLookups.h"

void LookAtImpl::OnStart() {
  if (_hasDone) return;
  const engine::SceneObject* target = _target.Value().Get();
  if (target == nullptr) {
    Daruvex::AI::BT::ReportDataErrorOnce(_reported, "LookAt: no target to look at", GetSceneObject());
    return;
  }
  // Taken once per start: a target that moves afterwards does not shift the point.
  _focus = target->GetTransform().Position() + _offset;
  BeginLook();
}

Daruvex::AI::BT::TaskStatus LookAtImpl::Run() {
  if (_hasDone) return Daruvex::AI::BT::TaskStatus::SUCCESS;
  const Daruvex::AI::BT::TaskStatus status = RunLook();
  if (status == Daruvex::AI::BT::TaskStatus::SUCCESS) _hasDone = true;
  return status;
}

void LookAtImpl::VisitFields(engine::FieldVisitor& v) {
  PlayerLookImpl::VisitFields(v);
  engine::VisitField(v, "_target", _target);
  engine::VisitField(v, "_offset", _offset);
}
