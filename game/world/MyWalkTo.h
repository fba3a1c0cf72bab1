#pragma once
// MyWalkTo: the character walks on duty to the target and takes it as its cover point.
#include "framework/ai/Action.h"
#include "game/world/NpcSeekImpl.h"

class MyWalkToImpl : public NpcSeekImpl {
 public:
  void OnStart() override;
  void OnArrived() override;

 protected:
  const char* TaskName() const override { return "MyWalkTo"; }
};

class MyWalkTo : public Daruvex::AI::BT::Action<MyWalkToImpl> {};
