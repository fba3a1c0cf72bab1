#pragma once
// MySearch: in combat, the character searches round where it stands, confused; when the search
// ends it shows the enemy marker.
#include "framework/ai/Action.h"
#include "framework/ai/tasks/Search.h"
#include "game/world/NpcMovementImpl.h"

class MySearchImpl : public NpcRoamingImpl<Daruvex::AI::BT::SearchImpl> {
 public:
  void OnStart() override;
  void OnEnd() override;

 protected:
  const char* TaskName() const override { return "MySearch"; }
};

class MySearch : public Daruvex::AI::BT::Action<MySearchImpl> {};
