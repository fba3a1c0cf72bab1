/*
 * Ties the content names "Animator" and "ClipPlayer" to their component types in the registry it
 * is handed.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/content/TypeRegistry.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& registry) {
  registry.Register<Animator>("Animator");
  registry.Register<ClipPlayer>("ClipPlayer");
}

}  // namespace engine
