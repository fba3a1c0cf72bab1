#pragma once
// Registers the physics components by the type names documents use ("BoxCollider", "RigidBody").
namespace engine {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace engine
