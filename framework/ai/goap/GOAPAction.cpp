/*
 * Keeps an action's two fact lists and writes its effects into a world state. The effect list goes
 * in whole or not at all: OnExit reads the flags just to decide whether to call
 * ApplyWorldStateEffect, which ignores them.
 */
#include "framework/ai/goap/GOAPAction.h"

#include <algorithm>
#include <utility>

namespace Daruvex::AI::GOAP {

GOAPAction::GOAPAction(int actionType, std::vector<WorldStateBitData> WSPrecondition,
                       std::vector<WorldStateBitDataAction> WSEffect)
    : _wsPrecondition(std::move(WSPrecondition)), _wsEffect(std::move(WSEffect)), goapActionType_(actionType) {}

void GOAPAction::OnExit(WorldState& ws) {
  // Applying the whole list once per flagged entry ends where applying it once does.
  const bool anyFlagged = std::any_of(_wsEffect.begin(), _wsEffect.end(),
                                      [](const WorldStateBitDataAction& e) { return e.applyActionEffectOnActionExit; });
  if (anyFlagged) ApplyWorldStateEffect(ws);
}

// Bit and value are matched together, so (3, true) and (3, false) can both be listed; no state
// then passes CheckWorldStatePrecondition.
void GOAPAction::AddWSPrecondition(int bit, bool val) {
  const bool present = std::any_of(_wsPrecondition.begin(), _wsPrecondition.end(),
                                   [&](const WorldStateBitData& p) { return p.bit == bit && p.val == val; });
  if (!present) _wsPrecondition.push_back(WorldStateBitData{bit, val});
}

void GOAPAction::RemoveWSPrecondition(int bit, bool val) {
  // The constructor keeps duplicates, so a pair listed twice there takes two calls to remove.
  auto it = std::find_if(_wsPrecondition.begin(), _wsPrecondition.end(),
                         [&](const WorldStateBitData& p) { return p.bit == bit && p.val == val; });
  if (it != _wsPrecondition.end()) _wsPrecondition.erase(it);
}

void GOAPAction::ApplyWorldStateEffect(WorldState& ws) const {
  // When two effects name the same bit, the later one wins.
  for (const WorldStateBitDataAction& e : _wsEffect) ws.Set(e.worldStateBitData.bit, e.worldStateBitData.val);
}

}  // namespace Daruvex::AI::GOAP
