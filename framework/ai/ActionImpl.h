#pragma once
#include "framework/ai/TaskImplBase.h"
#include "framework/ai/TaskStatus.h"

namespace Daruvex::AI::BT {

// Logic of an action node; its serialisable fields are the task's parameters.
class ActionImpl : public TaskImplBase {
 public:
  virtual TaskStatus Run() = 0;
  virtual float GetPriority() { return 0.0f; }
};

}  // namespace Daruvex::AI::BT
