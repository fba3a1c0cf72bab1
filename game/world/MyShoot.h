#pragma once
// MyShoot: the character stands and fights, firing again after each shot's random pause (its
// shoot data's minCD to maxCD), for as long as it keeps a corner or up-down cover or a line of
// fire to its target; it stops after the AI info's shootTime (0: no limit), or once its target is
// farther than maxShootDistance (0: no limit). The first shot of a start is fired at once.
#include "engine/core/Ref.h"
#include "framework/ai/Action.h"
#include "framework/ai/ActionImpl.h"

class Npc;

class MyShootImpl : public Daruvex::AI::BT::ActionImpl {
 public:
  void OnAwake() override;
  void OnStart() override;
  // FAILURE without an own character, without a target to measure when the distance is limited,
  // or without shoot data for the weapon and cover (all logged).
  Daruvex::AI::BT::TaskStatus Run() override;

 private:
  engine::Ref<Npc> _npc;
  float _startShootTimer = 0.0f;
  float _nextShootTimer = 0.0f;
  bool _reported = false;  // a data error is logged once
};

class MyShoot : public Daruvex::AI::BT::Action<MyShootImpl> {};
