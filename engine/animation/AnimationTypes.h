#pragma once
// Registers the animation components for content documents: "Animator" and "ClipPlayer".
namespace engine {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& registry);

}  // namespace engine
