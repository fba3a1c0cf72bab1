#pragma once
// States that turn the character.
// - SMBAim: faces the target every step.
// - SMBCombat: standing still in line of fire with a target, it faces the target, weighs in the
//   "PointerToTarget" layer and sets "VerticalAngleToTarget" (1 straight up, 0 level, -1 straight
//   down); moving or without a target the layer is weighed out. Out of line, nothing changes.
// - SMBTurnToMove: turns 30 degrees past the direction away from the target and steps off towards
//   a point 5 units that way, at most 1 unit a second.
// - SMBTurnToTarget: turns from the forward it entered with to face the target, over _maxTurnTime
//   seconds of the state (at once when the state's clip is over sooner).
#include "engine/math/Vector.h"
#include "game/world/SMBBase.h"

class SMBAim : public SMBBase {
 public:
  void OnUpdate(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) override;
};

class SMBCombat : public SMBBase {
 public:
  void OnUpdate(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) override;

 private:
  AnimatorLayer pointerLayer_{"PointerToTarget"};
};

class SMBTurnToMove : public SMBBase {
 public:
  void OnEnter(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) override;
  void OnUpdate(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) override;

 protected:
  engine::Vector3 _dstPos{0.0f};
  engine::Vector3 _dstDir{0.0f};

 private:
  bool turning_ = false;  // entered with a target
};

class SMBTurnToTarget : public SMBBase {
 public:
  float _maxTurnTime = 1.0f;  // seconds of the state that the turn takes

  void OnEnter(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) override;
  void OnUpdate(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) override;
  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  engine::Vector3 _srcDir{0.0f};
  engine::Vector3 _dstDir{0.0f};

 private:
  bool turning_ = false;  // entered with a target
};
