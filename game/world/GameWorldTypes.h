#pragma once
// Registers the game world's components and records under their document names, at start-up.
namespace engine {
class TypeRegistry;
}

void RegisterGameWorldTypes(engine::TypeRegistry& registry);
