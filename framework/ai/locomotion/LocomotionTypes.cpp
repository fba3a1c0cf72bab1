/*
 * Binds a component class to a fixed text name; documents refer to that name, so changing it
 * breaks them.
 */
#include "framework/ai/locomotion/LocomotionTypes.h"

#include "engine/content/TypeRegistry.h"
#include "framework/ai/locomotion/NavMeshOffLinkAgent.h"

namespace Daruvex::AI::Locomotion {

void RegisterLocomotionTypes(engine::TypeRegistry& registry) {
  registry.Register<NavMeshOffLinkAgent>("Daruvex.AI.Locomotion.NavMeshOffLinkAgent");
}

}  // namespace Daruvex::AI::Locomotion
