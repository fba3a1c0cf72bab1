#pragma once
// MyDogWalkTo: the dog walks on duty to the hips of the corpse its smell found, not smelling
// meanwhile. The smell comes back when the dog's wait at the corpse ends, or when this walk ends
// without reaching it, so that a dog called away never loses its nose.
#include "framework/ai/Action.h"
#include "game/world/NpcSeekImpl.h"

class MyDogWalkToImpl : public NpcSeekImpl {
 public:
  void OnStart() override;
  TaskStatus Run() override;
  void OnEnd() override;

 protected:
  const char* TaskName() const override { return "MyDogWalkTo"; }

 private:
  bool noCorpse_ = false;
  bool smellOff_ = false;  // this walk switched the smell off
  TaskStatus lastStatus_ = TaskStatus::NONE;
};

class MyDogWalkTo : public Daruvex::AI::BT::Action<MyDogWalkToImpl> {};
