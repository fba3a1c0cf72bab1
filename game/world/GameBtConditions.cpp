/*
 * Enters the fourteen conditions that come from the alert, combat, fate and sense headers, one
 * call per class. Stage conditions are not among them: RegisterGameWorldTypes enters those through
 * a separate call just before this one.
 */
#include "game/world/GameBtConditions.h"

#include "engine/content/TypeRegistry.h"
#include "framework/ai/FrameworkBtTypes.h"
#include "game/world/AlertConditions.h"
#include "game/world/CombatConditions.h"
#include "game/world/FateConditions.h"
#include "game/world/SenseConditions.h"

namespace Daruvex::AI::BT {

// The prefix is written out with dots in every string and is not derived from the C++ namespace,
// so moving a class elsewhere would not change its document name.
void RegisterGameBtConditions(engine::TypeRegistry& registry) {
  RegisterLogicTask<AnybodyInAlert>(registry, "Daruvex.AI.BT.AnybodyInAlert");
  RegisterLogicTask<FoundNewCorpse>(registry, "Daruvex.AI.BT.FoundNewCorpse");
  RegisterLogicTask<HasCover>(registry, "Daruvex.AI.BT.HasCover");
  RegisterLogicTask<HeardSound>(registry, "Daruvex.AI.BT.HeardSound");
  RegisterLogicTask<HeardSoundOfType>(registry, "Daruvex.AI.BT.HeardSoundOfType");
  RegisterLogicTask<InAlert>(registry, "Daruvex.AI.BT.InAlert");
  RegisterLogicTask<InCheck>(registry, "Daruvex.AI.BT.InCheck");
  RegisterLogicTask<IsDead>(registry, "Daruvex.AI.BT.IsDead");
  RegisterLogicTask<IsEscaped>(registry, "Daruvex.AI.BT.IsEscaped");
  // The spelling is part of the key: documents find the condition only under the exact string
  // given here.
  RegisterLogicTask<IsInjuried>(registry, "Daruvex.AI.BT.IsInjuried");
  RegisterLogicTask<IsKilled>(registry, "Daruvex.AI.BT.IsKilled");
  RegisterLogicTask<IsTargetSeen>(registry, "Daruvex.AI.BT.IsTargetSeen");
  RegisterLogicTask<TargetInLine>(registry, "Daruvex.AI.BT.TargetInLine");
  RegisterLogicTask<TargetInShootDistance>(registry, "Daruvex.AI.BT.TargetInShootDistance");
}

}  // namespace Daruvex::AI::BT
