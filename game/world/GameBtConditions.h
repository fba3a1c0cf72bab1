#pragma once
// Registers the game's behaviour-tree conditions under their document names
// ("Daruvex.AI.BT.InAlert", and "Daruvex.AI.BT.InAlertImpl" for its parameters).
namespace engine {
class TypeRegistry;
}

namespace Daruvex::AI::BT {

// Names already taken are left alone, so the call may be repeated.
void RegisterGameBtConditions(engine::TypeRegistry& registry);

}  // namespace Daruvex::AI::BT
