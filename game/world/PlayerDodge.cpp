// The player's moves into cover and back out.
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/VectorMath.h"
#include "framework/motion/Floating.h"
#include "game/world/Player.h"

void Player::MakePreDodge() {
  engine::Transform* dodge = _dodge.Get();
  // An existing return pose is kept, so a second call cannot overwrite it with a later one.
  if (dodge == nullptr || _preDodge) return;
  if (dodge->Parent() != GetTransform().Parent()) {
    // The moves blend local poses, which only mean the same thing under one parent: such a
    // cover would have no way back, so the player does not go there.
    engine::Log::Error(Name() + ": the dodge pose '" + dodge->GetSceneObject().Name() +
                           "' does not share the player's parent; the player cannot take that cover",
                       &GetSceneObject());
    return;
  }
  engine::Transform* parent = GetTransform().Parent();
  // Created under the player's own parent, so its local pose can be copied and blended directly.
  engine::SceneObject& pre =
      parent != nullptr ? GetWorld().CreateObject(Name() + "PreDodge", *parent) : GetWorld().CreateObject(Name() + "PreDodge");
  pre.SetHideFlags(engine::HideFlags::HIDE_AND_DONT_SAVE);
  pre.GetTransform().SetLocalPosition(GetTransform().LocalPosition());
  pre.GetTransform().SetLocalRotation(GetTransform().LocalRotation());
  _preDodge = &pre.GetTransform();
}

void Player::DodgeIn() {
  // _preDodge is empty when MakePreDodge refused the cover; without it there would be no way back.
  if (!_dodge || !_preDodge) return;
  if (agentState == AgentState::COMBAT || agentState == AgentState::DODGE || agentState == AgentState::DODGING) return;
  // Set before the move starts: DODGING makes both DodgeIn and DodgeOut refuse until EndDodgeMove
  // runs.
  agentState = AgentState::DODGING;
  SetDodgeStartTimer(GetWorld().GetClock().TimeSinceSceneLoad());
  StopRoutine(_dodgeMove);
  _dodgeMove = StartRoutine(DodgeMove(_dodge, true, false));
}

void Player::DodgeOut(bool toAim) {
  if (!_dodge || !_preDodge || agentState != AgentState::DODGE) return;
  agentState = AgentState::DODGING;
  // The timer holds a start time only for the way in; leaving cover clears it.
  SetDodgeStartTimer(0.0f);
  StopRoutine(_dodgeMove);
  _dodgeMove = StartRoutine(DodgeMove(_preDodge, false, toAim));
}

engine::Routine Player::DodgeMove(engine::Ref<engine::Transform> goal, bool goingIn, bool toAim) {
  float elapsed = 0.0f;
  bool first = true;
  for (;;) {
    // The first pass adds nothing, so the frame before the move began is not counted.
    if (!first) elapsed += GetWorld().GetClock().DeltaTime();
    first = false;
    // Leaving here first also keeps a _dodgeTime of 0 from reaching the division below.
    if (elapsed >= _dodgeTime) break;
    const engine::Transform* to = goal.Get();
    if (to == nullptr) {
      // The pose went away with its object: the player stays where it is.
      break;
    }
    engine::Transform& self = GetTransform();
    const float t = elapsed / _dodgeTime;
    // Blends from the present pose, not the starting one, so steps compound: with 0.5 seconds and
    // frames of 0.1, t of 0.2 and then 0.4 covers 20% and then 52% of the way.
    self.SetLocalPosition(engine::LerpUnclamped(self.LocalPosition(), to->LocalPosition(), t));
    self.SetLocalRotation(engine::LerpUnclamped(self.LocalRotation(), to->LocalRotation(), t));
    co_await engine::EndOfFrame{};
  }
  EndDodgeMove(goingIn, toAim);
}

void Player::EndDodgeMove(bool goingIn, bool toAim) {
  if (goingIn) {
    agentState = AgentState::DODGE;
  } else {
    // Watch must come first: it turns DODGING into DUTY with attack status NONE, which Aim
    // requires.
    Watch();
    if (toAim) Aim();
  }
  if (engine::Transform* gun = GetTransform().FindChild(kGunCameraName)) {
    // basePos takes the gun's new world position; left alone it would still hold the place before
    // the move.
    if (auto* bob = gun->GetComponent<Daruvex::Movement::Floating>()) bob->basePos = gun->Position();
  }
  // On the way out Watch and Aim send their own button groups, so only entering cover sends one
  // here.
  if (goingIn) SendButtonsGroup(MobileActionType::DODGE);
}
