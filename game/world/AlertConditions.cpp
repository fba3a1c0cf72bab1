/*
 * Three yes/no conditions for behaviour trees, each answering from the targets or states of
 * characters. The group check on targets works from references gathered at its start, while the
 * group check on state looks its characters up afresh on each call. The check on the tree's own
 * character also has a side effect: it clears that character's target once a dodge outlasts its
 * drawn wait, so the next check fails until a new target is set.
 */
#include "game/world/AlertConditions.h"

#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "game/world/Npc.h"
#include "game/world/TaskLookups.h"

namespace Daruvex::AI::BT {

void AnybodyInAlertImpl::OnStart() {
  _npcList.clear();
  for (const SharedSceneObject& listed : npcList) {
    if (Npc* npc = ComponentOf<Npc>(listed)) {
      _npcList.emplace_back(npc);
    } else if (IsDataError(listed)) {
      ReportDataErrorOnce(_reported, "AnybodyInAlert: an entry of npcList names no character; it is left out",
                          GetSceneObject());
    }
  }
}

bool AnybodyInAlertImpl::Check() {
  for (const engine::Ref<Npc>& npc : _npcList) {
    // The reference is tested first because a listed character may be destroyed after the start.
    if (npc && npc->target) return true;
  }
  return false;
}

void AnybodyInAlertImpl::VisitFields(engine::FieldVisitor& v) { engine::VisitField(v, "npcList", npcList); }

float InAlertImpl::WaitFor(Agent& target) {
  const float start = target.DodgeStartTimer();
  // Target and start time together identify one dodge, so repeated checks during it share a single
  // draw instead of a limit that jumps about.
  if (_dodgeTarget.Get() != &target || _dodgeStart != start) {
    _dodgeTarget = &target;
    _dodgeStart = start;
    _waitTimeOnTargetDodge = engine::Random::Shared().Range(_minWaitTimeOnTargetDodge, _maxWaitTimeOnTargetDodge);
  }
  return _waitTimeOnTargetDodge;
}

bool InAlertImpl::Check() {
  Npc* npc = _npc.Get();
  Agent* target = npc != nullptr ? npc->target.Get() : nullptr;
  if (target == nullptr) return false;
  if (target->agentState == AgentState::HIT) return false;
  if (target->agentState != AgentState::DODGE || _ignoreTargetDodge) return true;
  // With a drawn wait of 7 s and a dodge begun at 20 s, the check holds until 27 s on the scene
  // clock, then drops the target.
  const float dodged = npc->GetWorld().GetClock().TimeSinceSceneLoad() - target->DodgeStartTimer();
  if (dodged < WaitFor(*target)) return true;
  npc->target = nullptr;
  return false;
}

void InAlertImpl::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "_minWaitTimeOnTargetDodge", _minWaitTimeOnTargetDodge);
  engine::VisitField(v, "_maxWaitTimeOnTargetDodge", _maxWaitTimeOnTargetDodge);
  engine::VisitField(v, "_ignoreTargetDodge", _ignoreTargetDodge);
}

bool InCheckImpl::Check() {
  for (const SharedSceneObject& listed : targets) {
    const Agent* agent = ComponentOf<Agent>(listed);
    if (agent == nullptr) {
      if (IsDataError(listed)) {
        ReportDataErrorOnce(_reported, "InCheck: an entry of targets names no character; it is skipped", GetSceneObject());
      }
      continue;
    }
    if (agent->agentState == AgentState::CHECK) return true;
  }
  return false;
}

void InCheckImpl::VisitFields(engine::FieldVisitor& v) { engine::VisitField(v, "targets", targets); }

}  // namespace Daruvex::AI::BT
