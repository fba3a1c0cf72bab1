#include "framework/motion/MotionTypes.h"

#include "engine/content/TypeRegistry.h"
#include "framework/motion/Projectile.h"
#include "framework/motion/RagDoll.h"

namespace Daruvex {

void RegisterMotionTypes(engine::TypeRegistry& registry) {
  registry.Register<Movement::Projectile>("Daruvex.Movement.Projectile");
  registry.Register<Effect::RagDoll>("Daruvex.Effect.RagDoll");
}

}  // namespace Daruvex
