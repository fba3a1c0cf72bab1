#include "game/world/GameBtConditions.h"

#include <string>
#include <type_traits>
#include <utility>

#include "engine/content/TypeRegistry.h"
#include "game/world/AlertConditions.h"
#include "game/world/CombatConditions.h"
#include "game/world/FateConditions.h"
#include "game/world/SenseConditions.h"

namespace Daruvex::AI::BT {

namespace {
// The node under its name and its logic, which carries the parameters, under the name + "Impl".
template <class Node>
void Add(engine::TypeRegistry& registry, const std::string& name) {
  using Impl = std::remove_reference_t<decltype(*std::declval<Node&>().taskParams)>;
  if (!registry.Contains(name)) registry.Register<Node>(name);
  if (!registry.Contains(name + "Impl")) registry.Register<Impl>(name + "Impl");
}
}  // namespace

void RegisterGameBtConditions(engine::TypeRegistry& registry) {
  Add<AnybodyInAlert>(registry, "Daruvex.AI.BT.AnybodyInAlert");
  Add<FoundNewCorpse>(registry, "Daruvex.AI.BT.FoundNewCorpse");
  Add<HasCover>(registry, "Daruvex.AI.BT.HasCover");
  Add<HeardSound>(registry, "Daruvex.AI.BT.HeardSound");
  Add<HeardSoundOfType>(registry, "Daruvex.AI.BT.HeardSoundOfType");
  Add<InAlert>(registry, "Daruvex.AI.BT.InAlert");
  Add<InCheck>(registry, "Daruvex.AI.BT.InCheck");
  Add<IsDead>(registry, "Daruvex.AI.BT.IsDead");
  Add<IsEscaped>(registry, "Daruvex.AI.BT.IsEscaped");
  Add<IsInjuried>(registry, "Daruvex.AI.BT.IsInjuried");
  Add<IsKilled>(registry, "Daruvex.AI.BT.IsKilled");
  Add<IsTargetSeen>(registry, "Daruvex.AI.BT.IsTargetSeen");
  Add<TargetInLine>(registry, "Daruvex.AI.BT.TargetInLine");
  Add<TargetInShootDistance>(registry, "Daruvex.AI.BT.TargetInShootDistance");
}

}  // namespace Daruvex::AI::BT
