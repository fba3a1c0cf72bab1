#pragma once
// The fixed-rule decorators.
#include "framework/ai/Decorator.h"

namespace Daruvex::AI::BT {

// SUCCESS and FAILURE swap; anything else keeps it running.
class Inverter : public Decorator {
 public:
  TaskStatus Decorate(TaskStatus s) override {
    if (s == TaskStatus::SUCCESS) return TaskStatus::FAILURE;
    if (s == TaskStatus::FAILURE) return TaskStatus::SUCCESS;
    return TaskStatus::RUNNING;
  }
};

// Reports FAILURE even while the child runs; the child is not ended.
class ReturnFailure : public Decorator {
 public:
  TaskStatus Decorate(TaskStatus) override { return TaskStatus::FAILURE; }
};

// Reports SUCCESS even while the child runs; the child is not ended.
class ReturnSuccess : public Decorator {
 public:
  TaskStatus Decorate(TaskStatus) override { return TaskStatus::SUCCESS; }
};

class UntilFailure : public Decorator {
 public:
  TaskStatus Decorate(TaskStatus s) override { return s == TaskStatus::FAILURE ? s : TaskStatus::RUNNING; }
};

class UntilSuccess : public Decorator {
 public:
  TaskStatus Decorate(TaskStatus s) override { return s == TaskStatus::SUCCESS ? s : TaskStatus::RUNNING; }
};

}  // namespace Daruvex::AI::BT
