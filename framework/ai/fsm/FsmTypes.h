#pragma once
// Registers the animation state machine under its document name, at start-up.
namespace engine {
class TypeRegistry;
}

namespace Daruvex::AI::FSM {

void RegisterFsmTypes(engine::TypeRegistry& registry);

}  // namespace Daruvex::AI::FSM
