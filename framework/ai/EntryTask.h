#pragma once
// The root of every tree: one child, ticked as it stands.
#include "framework/ai/ParentTask.h"

namespace Daruvex::AI::BT {

class EntryTask final : public ParentTask {
 public:
  int MaxChildrenCount() const override { return 1; }
  TaskStatus Run() override {
    if (_children.empty()) return TaskStatus::IGNORED;
    return _children.front()->OnUpdate();
  }
};

}  // namespace Daruvex::AI::BT
