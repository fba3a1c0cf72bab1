#pragma once
// MakeAlert: the character stops, shows the alert marker and plays its call; `_callDelay` seconds
// later, once per start, it takes the player as its target, makes its call heard (its own sound
// only) and lets go of the corpse and the sound that alerted it. It never ends by itself: the
// tree leaves it through a condition.
#include "engine/core/Ref.h"
#include "framework/ai/Action.h"
#include "framework/ai/ActionImpl.h"

class Npc;

class MakeAlertImpl : public Daruvex::AI::BT::ActionImpl {
 public:
  float _callDelay = 2.0f;

  void OnAwake() override;
  void OnStart() override;
  // RUNNING; FAILURE without an own character.
  Daruvex::AI::BT::TaskStatus Run() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void CallAlert(Npc& npc);

  engine::Ref<Npc> _npc;
  float _callTimer = 0.0f;
  bool _alertCalled = false;
  bool _reported = false;  // a missing player is logged once
};

class MakeAlert : public Daruvex::AI::BT::Action<MakeAlertImpl> {};
