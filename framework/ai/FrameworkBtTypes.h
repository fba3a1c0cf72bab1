#pragma once
// Registers the framework's behaviour-tree node classes under their document names
// ("Daruvex.AI.BT.Sequence", ...), the records the documents hold, and the agent component, for
// scene files. Called once at start-up, before the game's own tasks.
#include "engine/content/TypeRegistry.h"

namespace Daruvex::AI::BT {

// Names already taken are left alone, so the call may be repeated.
void RegisterFrameworkBtTypes(engine::TypeRegistry& registry);

}  // namespace Daruvex::AI::BT
