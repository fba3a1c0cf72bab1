#pragma once
// MyShootSingle: the character stands, fights and fires one shot, then waits `_time` seconds.
#include "engine/core/Ref.h"
#include "framework/ai/Action.h"
#include "framework/ai/ActionImpl.h"

class Npc;

class MyShootSingleImpl : public Daruvex::AI::BT::ActionImpl {
 public:
  float _time = 0.0f;

  void OnAwake() override;
  void OnStart() override;
  // FAILURE without an own character.
  Daruvex::AI::BT::TaskStatus Run() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  engine::Ref<Npc> _npc;
  float _expireTimer = 0.0f;
};

class MyShootSingle : public Daruvex::AI::BT::Action<MyShootSingleImpl> {};
