/*
 * Draws a new target at each start and leaves the run to the inherited seek. An empty list is
 * noted in OnStart and turned into FAILURE by Run, since OnStart cannot return a status.
 */
#include "game/world/MySeekRandom.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"

void MySeekRandomImpl::OnStart() {
  if (!_npc) return;
  // Worked out anew at each start, so targets added later clear an earlier failure.
  noTargets_ = targets.empty();
  if (noTargets_) {
    engine::Log::Error("MySeekRandom: '" + _npc->Name() + "' has no targets to choose from: the task fails",
                       &_npc->GetSceneObject());
    return;
  }
  if (_Crouch) {
    _npc->Crouch();
  } else {
    _npc->Stand();
  }
  _npc->DoCombat();
  speed = _npc->Speed();
  // The variable itself, so a target named on the blackboard is followed as it changes.
  target = targets[engine::Random::Shared().Range(0, static_cast<int>(targets.size()))];
  StartSeeking();
}

MySeekRandomImpl::TaskStatus MySeekRandomImpl::Run() {
  return noTargets_ ? TaskStatus::FAILURE : NpcSeekImpl::Run();
}

void MySeekRandomImpl::OnArrived() {
  NpcSeekImpl::OnArrived();
  // Records the cover but picks no pose for it here, unlike MySeek.
  if (_npc) _npc->cover = TargetObject();
}

void MySeekRandomImpl::VisitFields(engine::FieldVisitor& v) {
  NpcSeekImpl::VisitFields(v);
  engine::VisitField(v, "targets", targets);
  engine::VisitField(v, "_Crouch", _Crouch);
}
