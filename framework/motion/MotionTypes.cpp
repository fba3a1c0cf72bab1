/*
 * Binds fourteen component classes to the fixed strings under which the registry knows them. It is
 * one function with no state of its own: it takes the caller's registry and adds one entry per
 * class.
 */
#include "framework/motion/MotionTypes.h"

#include "engine/content/TypeRegistry.h"
#include "framework/motion/AnimationMixMgr.h"
#include "framework/motion/AnimationProxy.h"
#include "framework/motion/AnimatorProxy.h"
#include "framework/motion/CameraFollowFixedView.h"
#include "framework/motion/CameraFollowThirdPerson.h"
#include "framework/motion/Floating.h"
#include "framework/motion/MotionTrace.h"
#include "framework/motion/MovementController.h"
#include "framework/motion/PathMgr.h"
#include "framework/motion/Projectile.h"
#include "framework/motion/RagDoll.h"
#include "framework/motion/Spin.h"
#include "framework/motion/TrailMgr.h"
#include "framework/motion/TriangleTreeMgr.h"

namespace Daruvex {

// Each string spells the class with its namespaces, dots in place of double colons, but the
// compiler does not tie the two together. If Movement::Spin is renamed or moved,
// "Daruvex.Movement.Spin" stays as typed, which keeps documents that use it valid. Edit a string
// only together with those documents, and give a new component class its own line here.
void RegisterMotionTypes(engine::TypeRegistry& registry) {
  registry.Register<Movement::Projectile>("Daruvex.Movement.Projectile");
  registry.Register<Effect::RagDoll>("Daruvex.Effect.RagDoll");
  registry.Register<Movement::MovementController>("Daruvex.Movement.MovementController");
  registry.Register<Mesh::TriangleTreeMgr>("Daruvex.Mesh.TriangleTreeMgr");
  registry.Register<Camera::CameraFollowFixedView>("Daruvex.Camera.CameraFollowFixedView");
  registry.Register<Camera::CameraFollowThirdPerson>("Daruvex.Camera.CameraFollowThirdPerson");
  registry.Register<Effect::MotionTrace>("Daruvex.Effect.MotionTrace");
  registry.Register<Movement::PathMgr>("Daruvex.Movement.PathMgr");
  registry.Register<Movement::Floating>("Daruvex.Movement.Floating");
  registry.Register<Movement::Spin>("Daruvex.Movement.Spin");
  registry.Register<Anim::AnimationProxy>("Daruvex.Anim.AnimationProxy");
  registry.Register<Anim::AnimatorProxy>("Daruvex.Anim.AnimatorProxy");
  registry.Register<Anim::AnimationMixMgr>("Daruvex.Anim.AnimationMixMgr");
  registry.Register<Effect::TrailMgr>("Daruvex.Effect.TrailMgr");
}

}  // namespace Daruvex
