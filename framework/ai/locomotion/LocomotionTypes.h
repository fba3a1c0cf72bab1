#pragma once
// Registers the locomotion components under their document names, at start-up.
namespace engine {
class TypeRegistry;
}

namespace Daruvex::AI::Locomotion {

void RegisterLocomotionTypes(engine::TypeRegistry& registry);

}  // namespace Daruvex::AI::Locomotion
