#pragma once
// MyWander: the character strolls on duty from point to point, round its AIInfo's fixed centre
// or round where it is.
#include "framework/ai/Action.h"
#include "framework/ai/tasks/Wander.h"
#include "game/world/NpcMovementImpl.h"

class MyWanderImpl : public NpcRoamingImpl<Daruvex::AI::BT::WanderImpl> {
 public:
  void OnStart() override;

 protected:
  const char* TaskName() const override { return "MyWander"; }
};

class MyWander : public Daruvex::AI::BT::Action<MyWanderImpl> {};
