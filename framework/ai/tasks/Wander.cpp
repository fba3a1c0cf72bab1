/*
 * Wraps a Locomotion::Wander that the task owns: awake builds it, start copies the settings in,
 * each run ticks it.
 */
#include "framework/ai/tasks/Wander.h"

#include "framework/ai/tasks/WanderingSettings.h"

namespace Daruvex::AI::BT {

void WanderImpl::OnAwake() {
  const engine::Transform* t = GetTransform();
  _wander = std::make_unique<Locomotion::Wander>(t != nullptr ? t->Position() : engine::Vector3(0.0f));
}

void WanderImpl::OnStart() {
  NavMeshLocomotionImpl::OnStart();
  // A start with no behaviour yet builds it here, centred on the owner's position at this moment.
  if (_wander == nullptr) OnAwake();
  Locomotion::Wander& w = *_wander;
  CopyTo(w);
  // The hooks set here hold a reference to this task, which stays valid because the task owns the
  // behaviour that calls them.
  CopyWanderingSettings(*this, w);
  w.fixedCenter = fixedCenter;
  w.OnStart();
}

void WanderImpl::OnEnd() {
  if (_wander != nullptr) _wander->OnEnd();
}

TaskStatus WanderImpl::Run() { return _wander != nullptr ? Tick(*_wander) : TaskStatus::FAILURE; }

void WanderImpl::VisitFields(engine::FieldVisitor& v) {
  NavMeshLocomotionImpl::VisitFields(v);
  engine::VisitField(v, "minWanderDistance", minWanderDistance);
  engine::VisitField(v, "maxWanderDistance", maxWanderDistance);
  engine::VisitField(v, "wanderRate", wanderRate);
  engine::VisitField(v, "minPauseDuration", minPauseDuration);
  engine::VisitField(v, "maxPauseDuration", maxPauseDuration);
  engine::VisitField(v, "targetRetries", targetRetries);
  engine::VisitField(v, "fixedCenter", fixedCenter);
}

}  // namespace Daruvex::AI::BT
