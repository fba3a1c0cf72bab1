#include "framework/motion/MotionTypes.h"

#include "engine/content/TypeRegistry.h"
#include "framework/motion/MovementController.h"
#include "framework/motion/Projectile.h"
#include "framework/motion/RagDoll.h"
#include "framework/motion/TriangleTreeMgr.h"

namespace Daruvex {

void RegisterMotionTypes(engine::TypeRegistry& registry) {
  registry.Register<Movement::Projectile>("Daruvex.Movement.Projectile");
  registry.Register<Effect::RagDoll>("Daruvex.Effect.RagDoll");
  registry.Register<Movement::MovementController>("Daruvex.Movement.MovementController");
  registry.Register<Mesh::TriangleTreeMgr>("Daruvex.Mesh.TriangleTreeMgr");
}

}  // namespace Daruvex
