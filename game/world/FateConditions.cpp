/*
 * Answers from the characters' current agentState and isDead at each check, keeping no verdict
 * between checks. The three group conditions differ only in the test they hand to EveryTarget.
 * IsEscaped follows a single character and keeps the reference it resolved.
 */
#include "game/world/FateConditions.h"

#include <string>

#include "game/world/Npc.h"
#include "game/world/TaskLookups.h"

namespace Daruvex::AI::BT {

void TargetsConditionImpl::VisitFields(engine::FieldVisitor& v) { engine::VisitField(v, "targets", targets); }

// Stops at the first target that fails, so the entries after it are neither tested nor reported.
bool TargetsConditionImpl::EveryTarget(const char* taskName, bool (*test)(const Agent&)) {
  for (const SharedSceneObject& listed : targets) {
    const Agent* agent = ComponentOf<Agent>(listed);
    if (agent == nullptr) {
      if (IsDataError(listed)) {
        ReportDataErrorOnce(_reported, GetSceneObject(), "{0}: an entry of targets names no character: the task fails",
                            taskName);
      }
      return false;
    }
    if (!test(*agent)) return false;
  }
  return true;
}

bool IsDeadImpl::Check() {
  return EveryTarget("IsDead", [](const Agent& a) { return a.agentState == AgentState::HIT && a.isDead; });
}

bool IsInjuriedImpl::Check() {
  return EveryTarget("IsInjuried", [](const Agent& a) { return a.agentState == AgentState::HIT && !a.isDead; });
}

// With one target killed and one injured, this holds while IsDead and IsInjuried both fail.
bool IsKilledImpl::Check() {
  return EveryTarget("IsKilled", [](const Agent& a) { return a.agentState == AgentState::HIT; });
}

void IsEscapedImpl::OnAwake() { _npc = ComponentOf<Npc>(npc); }

bool IsEscapedImpl::Check() {
  // Looked up again only while the reference is empty.
  if (!_npc) _npc = ComponentOf<Npc>(npc);
  const Npc* character = _npc.Get();
  if (character == nullptr) {
    if (IsDataError(npc)) ReportDataErrorOnce(_reported, "IsEscaped: npc names no character: the task fails", GetSceneObject());
    return false;
  }
  return character->agentState == AgentState::ESCAPED;
}

void IsEscapedImpl::VisitFields(engine::FieldVisitor& v) { engine::VisitField(v, "npc", npc); }

}  // namespace Daruvex::AI::BT
