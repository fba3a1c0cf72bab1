#pragma once
// Ticks every child that has not yet succeeded this turn; the first failure ends the others.
#include <vector>

#include "framework/ai/ParentTask.h"

namespace Daruvex::AI::BT {

class ParallelSequence : public ParentTask {
 public:
  TaskStatus Run() override;

 private:
  std::vector<Task*> running_;  // reused between ticks
};

}  // namespace Daruvex::AI::BT
