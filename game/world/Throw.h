#pragma once
// Throw: the character stands and throws smoke grenades at set times after the start (one throw
// index per entry, at most one a tick), then waits `_finishDelay` seconds.
#include <vector>

#include "engine/core/Ref.h"
#include "framework/ai/Action.h"
#include "framework/ai/ActionImpl.h"

class Npc;

class ThrowImpl : public Daruvex::AI::BT::ActionImpl {
 public:
  std::vector<float> _throwTimes;  // seconds after the start
  float _finishDelay = 0.0f;

  void OnAwake() override;
  void OnStart() override;
  // SUCCESS at once with no throw times; FAILURE without an own character.
  Daruvex::AI::BT::TaskStatus Run() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  engine::Ref<Npc> _npc;
  int _curThrowIdx = 0;
  float _startTimer = 0.0f;
  float _finishTimer = 0.0f;
};

class Throw : public Daruvex::AI::BT::Action<ThrowImpl> {};
