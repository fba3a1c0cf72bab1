#include "game/world/CombatConditions.h"

#include "game/world/Npc.h"
#include "game/world/TaskLookups.h"

namespace Daruvex::AI::BT {

void HasCoverImpl::OnAwake() { _npc = OwnComponent<Npc>(*this, "HasCover", "Npc"); }

bool HasCoverImpl::Check() {
  const Npc* npc = _npc.Get();
  return npc != nullptr && npc->HasCover(_coverStatus);
}

void HasCoverImpl::VisitFields(engine::FieldVisitor& v) { engine::VisitField(v, "_coverStatus", _coverStatus); }

void IsTargetSeenImpl::OnAwake() { _npc = OwnComponent<Npc>(*this, "IsTargetSeen", "Npc"); }

bool IsTargetSeenImpl::Check() {
  const Npc* npc = _npc.Get();
  const Agent* target = npc != nullptr ? npc->target.Get() : nullptr;
  return target != nullptr && (target->agentState == AgentState::DUTY || target->agentState == AgentState::COMBAT);
}

void TargetInLineImpl::OnAwake() { _npc = OwnComponent<Npc>(*this, "TargetInLine", "Npc"); }

bool TargetInLineImpl::Check() {
  const Npc* npc = _npc.Get();
  return npc != nullptr && npc->TargetInLine();
}

void TargetInShootDistanceImpl::OnAwake() { _npc = OwnComponent<Npc>(*this, "TargetInShootDistance", "Npc"); }

bool TargetInShootDistanceImpl::Check() {
  const Npc* npc = _npc.Get();
  return npc != nullptr && npc->TargetInShootDistance();
}

}  // namespace Daruvex::AI::BT
