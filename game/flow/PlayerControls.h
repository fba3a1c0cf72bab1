#pragma once
// What the UI flow asks of the stage's player: whether a cover is at hand to dodge to, the
// on-screen buttons' requests, and a cutscene skip. The player's component implements it; the
// flow finds it on the object tagged "Player" and does without it where there is none.
#include "game/flow/UIEnums.h"

class PlayerControls {
 public:
  virtual ~PlayerControls() = default;

  virtual bool HasDodgeObj() const = 0;
  // Raises the input component's Aim, Shoot, Watch or Dodge request; NONE raises nothing.
  virtual void RequestAction(MobileActionType action) = 0;
  virtual void SkipCG() = 0;

 protected:
  PlayerControls() = default;
  PlayerControls(const PlayerControls&) = default;
  PlayerControls& operator=(const PlayerControls&) = default;
};
