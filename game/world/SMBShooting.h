#pragma once
// The firing states of the shooting layer. A visit fires one shot at each of the shoot data's
// normalized times for the character's weapon and cover (at most one a step, so times passed in
// one step leave one after the other), while the character has a target and is not HIT.
//
// - SMBShoot on "Shoot", "StandShoot", "CrouchShoot", "ProneShoot" and "UpDownShoot": the shot
//   sound once a burst, facing the target; a rifle fires bullets, a launcher its shown rocket.
// - SMBCoverShoot on "ShootCover{Right,Left}{Start,,End}": leans out of a corner cover (half a
//   unit against the cover's right and -100 degrees on the right, one unit along it and 150
//   degrees on the left), fires from there, and leans back.
// - SMBCoverShootPistol: pistol shots from the cover's place, the sound with every shot.
// - SMBShootLayer: back on duty, the shooting layer goes to its empty state "Null".
#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "game/world/SMBBase.h"

class SMBShoot : public SMBBase {
 public:
  void OnEnter(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) override;
  void OnUpdate(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) override;

  // One of the states it fires in.
  static bool IsShootState(const engine::StateInfo& stateInfo);

 protected:
  int _shootIdx = 0;
};

class SMBCoverShoot : public SMBBase {
 public:
  void OnEnter(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) override;
  void OnUpdate(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) override;
  void OnExit(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) override;

 protected:
  enum class Phase : int { NONE = 0, START = 1, SHOOT = 2, END = 3 };
  struct Lean {
    Phase phase = Phase::NONE;
    bool right = false;
  };
  // The phase and side of this instance's state, read from its name the first time only: an
  // instance belongs to one state.
  Lean LeanOf(const engine::StateInfo& stateInfo);
  // The lean pose out of the cover on that side, into _finalPos and _finalRot.
  void ComputeLean(const engine::Transform& cover, bool right);

  int _shootIdx = 0;
  engine::Vector3 _finalPos{0.0f};
  engine::Quaternion _finalRot = engine::QuaternionIdentity();

 private:
  std::optional<Lean> lean_;
};

class SMBCoverShootPistol : public SMBBase {
 public:
  void OnEnter(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) override;
  void OnUpdate(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) override;
  void OnExit(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) override;

 protected:
  int _shootIdx = 0;
};

class SMBShootLayer : public SMBBase {
 public:
  void OnUpdate(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) override;

 private:
  AnimatorLayer shootLayer_{"Shoot"};
};
