#pragma once
// Registers the framework's behaviour-tree node classes under their document names
// ("Daruvex.AI.BT.Sequence", ...), the records the documents hold, and the agent component, for
// scene files. Called once at start-up, before the game's own tasks.
#include <string>

#include "engine/content/TypeRegistry.h"

namespace Daruvex::AI::BT {

// Names already taken are left alone, so the call may be repeated.
void RegisterFrameworkBtTypes(engine::TypeRegistry& registry);

// A task node over its logic (Action<T>, Conditional<T>) under its document name, and the logic,
// which carries the parameters, under the name + "Impl" (so that a document naming the logic as a
// task is told it is not one); names already taken are left alone.
template <class Node>
void RegisterLogicTask(engine::TypeRegistry& registry, const std::string& name) {
  if (!registry.Contains(name)) registry.Register<Node>(name);
  if (const std::string logic = name + "Impl"; !registry.Contains(logic)) registry.Register<typename Node::Logic>(logic);
}

}  // namespace Daruvex::AI::BT
