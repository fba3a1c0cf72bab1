#pragma once
// Stateless steps of character behaviour outside the behaviour trees: play a clip with a
// cross-fade, and move a character-controller body one frame with gravity and a ground test.
#include <string_view>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/physics/CharacterController.h"

namespace Daruvex::AI {

class SimpleAct {
 public:
  // Cross-fades to the clip; when it already plays, queues the cross-fade to start at once
  // instead, so that the clip runs on rather than restarting.
  static void PlayAction(engine::ClipPlayer& anim, std::string_view animName, float fadeInTime);

  // One frame's move by `velocity` (this frame's displacement): the body is lifted by up × Δt,
  // then moved by the velocity with 9 × Δt of fall added. Accepted when the controller ends on
  // ground with nothing at its sides (sides allowed when `slide`); a refused move puts the object
  // back where it started.
  static bool Move(engine::Transform& trans, engine::CharacterController& cc, const engine::Vector3& velocity,
                   bool slide);
  // As Move, but accepted on any contact at all, or with ground within 3 units straight below.
  static bool MoveEx(engine::Transform& trans, engine::CharacterController& cc, const engine::Vector3& velocity);

 private:
  static constexpr float kFall = 9.0f;          // units per second of the frame's fall
  static constexpr float kGroundProbe = 3.0f;   // how far below MoveEx looks for ground
  static engine::CollisionFlags Step(engine::Transform& trans, engine::CharacterController& cc,
                                     const engine::Vector3& velocity);
};

}  // namespace Daruvex::AI
