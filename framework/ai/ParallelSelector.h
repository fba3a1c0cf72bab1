#pragma once
// Ticks every child each time; the first success ends the others.
#include <vector>

#include "framework/ai/ParentTask.h"

namespace Daruvex::AI::BT {

class ParallelSelector : public ParentTask {
 public:
  TaskStatus Run() override;

 private:
  std::vector<Task*> running_;  // reused between ticks
};

}  // namespace Daruvex::AI::BT
