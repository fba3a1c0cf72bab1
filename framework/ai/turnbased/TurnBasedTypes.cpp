/*
 * Binds two document names to their types; the manager, being a template, is registered as its one
 * instantiation over plain TurnBasedClient.
 */
#include "framework/ai/turnbased/TurnBasedTypes.h"

#include "engine/content/TypeRegistry.h"
#include "framework/ai/turnbased/TurnBasedClient.h"
#include "framework/ai/turnbased/TurnBasedMgr.h"

namespace Daruvex::TurnBased {

void RegisterTurnBasedTypes(engine::TypeRegistry& registry) {
  registry.Register<TurnBasedClient>("Daruvex.TurnBased.TurnBasedClient");
  registry.Register<TurnBasedMgr<TurnBasedClient>>("Daruvex.TurnBased.TurnBasedMgr");
}

}  // namespace Daruvex::TurnBased
