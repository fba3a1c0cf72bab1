/*
 * Plays clips and moves a character body by one frame, keeping nothing between calls. Move and
 * MoveEx both record the start position, let Step lift and move the body, then either accept the
 * result or put the transform back.
 */
#include "framework/ai/act/SimpleAct.h"

#include "engine/core/Clock.h"
#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "framework/foundation/utilities/AnimationTools.h"

namespace Daruvex::AI {

void SimpleAct::PlayAction(engine::ClipPlayer& anim, std::string_view animName, float fadeInTime) {
  Utilities::AnimationTools::PlayAnim(&anim, animName, fadeInTime, engine::ClipQueueMode::PLAY_NOW,
                                      engine::ClipPlayMode::STOP_SAME_LAYER);
}

engine::CollisionFlags SimpleAct::Step(engine::Transform& trans, engine::CharacterController& cc,
                                       const engine::Vector3& velocity) {
  const float dt = engine::Time::DeltaTime();
  trans.SetPosition(trans.Position() + engine::Vector3(0.0f, dt, 0.0f));
  // With a Δt of 0.02 and no vertical velocity, the body rises 0.02 and is then moved down 0.18, a
  // net drop of 0.16 if nothing stops it.
  return cc.Move(engine::Vector3(velocity.x, velocity.y - kFall * dt, velocity.z));
}

bool SimpleAct::Move(engine::Transform& trans, engine::CharacterController& cc, const engine::Vector3& velocity,
                     bool slide) {
  const engine::Vector3 start = trans.Position();
  const engine::CollisionFlags flags = Step(trans, cc, velocity);
  // Touching both ground and a wall passes only with `slide`; touching a wall alone is refused
  // either way.
  if (engine::HasFlag(flags, engine::CollisionFlags::BELOW) &&
      (slide || !engine::HasFlag(flags, engine::CollisionFlags::SIDES))) {
    return true;
  }
  // Undoes the lift as well as the controller's move.
  trans.SetPosition(start);
  return false;
}

bool SimpleAct::MoveEx(engine::Transform& trans, engine::CharacterController& cc, const engine::Vector3& velocity) {
  const engine::Vector3 start = trans.Position();
  // The ray is cast only when the controller touched nothing.
  if (Step(trans, cc, velocity) != engine::CollisionFlags::NONE) return true;
  // From inside its own capsule the ray does not see the controller itself.
  if (engine::Physics::RayCast(trans.Position(), engine::Vector3(0.0f, -1.0f, 0.0f), kGroundProbe,
                               engine::Layers::kAllLayers)) {
    return true;
  }
  trans.SetPosition(start);
  return false;
}

}  // namespace Daruvex::AI
