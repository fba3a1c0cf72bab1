/*
 * Each check reads the character held in _npc and answers false when it is gone. Cover, line of
 * fire and distance are left to Npc; IsTargetSeen alone decides here, from the target's state.
 */
#include "game/world/CombatConditions.h"

#include "game/world/Npc.h"

namespace Daruvex::AI::BT {

bool HasCoverImpl::Check() {
  const Npc* npc = _npc.Get();
  return npc != nullptr && npc->HasCover(_coverStatus);
}

void HasCoverImpl::VisitFields(engine::FieldVisitor& v) { engine::VisitField(v, "_coverStatus", _coverStatus); }

bool IsTargetSeenImpl::Check() {
  const Npc* npc = _npc.Get();
  // A missing character and a missing target both end up as null.
  const Agent* target = npc != nullptr ? npc->target.Get() : nullptr;
  return target != nullptr && (target->agentState == AgentState::DUTY || target->agentState == AgentState::COMBAT);
}

bool TargetInLineImpl::Check() {
  const Npc* npc = _npc.Get();
  return npc != nullptr && npc->TargetInLine();
}

bool TargetInShootDistanceImpl::Check() {
  const Npc* npc = _npc.Get();
  return npc != nullptr && npc->TargetInShootDistance();
}

}  // namespace Daruvex::AI::BT
