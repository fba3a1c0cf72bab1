/*
 * Looks up the Npc once at wake and keeps it in _npc for derived conditions.
 */
#include "game/world/OwnNpcCondition.h"

#include "game/world/OwnNpc.h"

namespace Daruvex::AI::BT {

void OwnNpcConditionImpl::OnAwake() { _npc = FindOwnNpc(*this, _taskName); }

}  // namespace Daruvex::AI::BT
