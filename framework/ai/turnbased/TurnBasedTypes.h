#pragma once
// Registers the turn-based participant and the manager over plain participants under their
// document names, at start-up.
namespace engine {
class TypeRegistry;
}

namespace Daruvex::TurnBased {

void RegisterTurnBasedTypes(engine::TypeRegistry& registry);

}  // namespace Daruvex::TurnBased
