#pragma once
// MySeek: in combat, the character runs to one of its covers drawn at random (or to the target
// the document gives), crouching on the way when `crouch` is set, and takes the pose its cover
// asks for. With neither a cover nor a target it stops where it is and succeeds.
#include "framework/ai/Action.h"
#include "game/world/NpcSeekImpl.h"

class MySeekImpl : public NpcSeekImpl {
 public:
  bool crouch = false;

  void OnStart() override;
  TaskStatus Run() override;
  void OnArrived() override;
  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  const char* TaskName() const override { return "MySeek"; }
};

class MySeek : public Daruvex::AI::BT::Action<MySeekImpl> {};
