#pragma once
// MySeekSound: in combat, the character runs, confused, to where it heard a sound; there the
// sound is dealt with and it shows the enemy marker.
#include "framework/ai/Action.h"
#include "game/world/NpcSeekImpl.h"

class MySeekSoundImpl : public NpcSeekImpl {
 public:
  void OnStart() override;
  TaskStatus Run() override;
  void OnArrived() override;

 protected:
  const char* TaskName() const override { return "MySeekSound"; }

 private:
  bool noHearing_ = false;
};

class MySeekSound : public Daruvex::AI::BT::Action<MySeekSoundImpl> {};
