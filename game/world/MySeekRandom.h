#pragma once
// MySeekRandom: in combat, the character runs to one of `targets` drawn at random, crouching on
// the way when `_Crouch` is set, and takes it as its cover point.
#include <vector>

#include "framework/ai/Action.h"
#include "framework/ai/SharedSceneObject.h"
#include "game/world/NpcSeekImpl.h"

class MySeekRandomImpl : public NpcSeekImpl {
 public:
  std::vector<Daruvex::AI::BT::SharedSceneObject> targets;
  bool _Crouch = false;

  void OnStart() override;
  TaskStatus Run() override;
  void OnArrived() override;
  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  const char* TaskName() const override { return "MySeekRandom"; }

 private:
  bool noTargets_ = false;
};

class MySeekRandom : public Daruvex::AI::BT::Action<MySeekRandomImpl> {};
