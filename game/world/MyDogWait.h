#pragma once
// MyDogWait: the dog waits by the corpse it found for `_waitTime` seconds, its wait animation
// ending in the last tenth. When the wait ends (or is cut short) it smells again and the corpse
// is dealt with.
#include "engine/core/Ref.h"
#include "framework/ai/Action.h"
#include "framework/ai/ActionImpl.h"

class Npc;

class MyDogWaitImpl : public Daruvex::AI::BT::ActionImpl {
 public:
  float _waitTime = 20.0f;

  void OnAwake() override;
  void OnStart() override;
  // SUCCESS when the time is up; FAILURE without an own character.
  Daruvex::AI::BT::TaskStatus Run() override;
  void OnEnd() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  engine::Ref<Npc> _npc;
  float _expireTimer = 0.0f;
  bool _waitEnd = false;
};

class MyDogWait : public Daruvex::AI::BT::Action<MyDogWaitImpl> {};
