#pragma once
// FinishTask: marks one of the stage's tasks finished on the player's task tracker (a task
// already finished stays as it is).
#include "framework/ai/Action.h"
#include "framework/ai/ActionImpl.h"
#include "game/flow/FlowEnums.h"

class FinishTaskImpl : public Daruvex::AI::BT::ActionImpl {
 public:
  TaskType _taskType = TaskType::NONE;

  // FAILURE without a task tracker on the object tagged "Player".
  Daruvex::AI::BT::TaskStatus Run() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  bool _reported = false;  // a missing tracker is logged once
};

class FinishTask : public Daruvex::AI::BT::Action<FinishTaskImpl> {};
