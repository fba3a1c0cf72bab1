#pragma once
// A node over one child whose result it rewrites.
#include "framework/ai/ParentTask.h"

namespace Daruvex::AI::BT {

class Decorator : public ParentTask {
 public:
  int MaxChildrenCount() const override { return 1; }
  // IGNORED without a child; otherwise the decorated tick result of the child.
  TaskStatus Run() override;
  virtual TaskStatus Decorate(TaskStatus childStatus) = 0;
};

}  // namespace Daruvex::AI::BT
