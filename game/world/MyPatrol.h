#pragma once
// MyPatrol: the character walks its rounds on duty: the document's waypoints, or else the
// patrol path of its AIInfo.
#include "framework/ai/Action.h"
#include "framework/ai/tasks/Patrol.h"
#include "game/world/NpcMovementImpl.h"

class MyPatrolImpl : public NpcRoamingImpl<Daruvex::AI::BT::PatrolImpl> {
 public:
  void OnStart() override;

 protected:
  const char* TaskName() const override { return "MyPatrol"; }
};

class MyPatrol : public Daruvex::AI::BT::Action<MyPatrolImpl> {};
