/*
 * Registers one component type; the string is its key in documents, so renaming it breaks them.
 */
#include "framework/ai/fsm/FsmTypes.h"

#include "engine/content/TypeRegistry.h"
#include "framework/ai/fsm/AnimationFSM.h"

namespace Daruvex::AI::FSM {

void RegisterFsmTypes(engine::TypeRegistry& registry) { registry.Register<AnimationFSM>("Daruvex.AI.FSM.AnimationFSM"); }

}  // namespace Daruvex::AI::FSM
