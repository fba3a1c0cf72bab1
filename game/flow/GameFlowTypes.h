#pragma once
// Registers the game flow's manager, data assets and records under their document names, at
// start-up.
namespace engine {
class TypeRegistry;
}

void RegisterGameFlowTypes(engine::TypeRegistry& registry);
