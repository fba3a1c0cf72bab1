#pragma once
// Registers the game's movement tasks under the class names the behaviour-tree documents use
// ("MySeek", ...), with their logic classes. Called by RegisterGameWorldTypes.
namespace engine {
class TypeRegistry;
}

void RegisterGameMovementTaskTypes(engine::TypeRegistry& registry);
