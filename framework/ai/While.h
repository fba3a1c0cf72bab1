#pragma once
// Ticks its body while the condition child succeeds; two children, fixed when the tree is built.
#include "framework/ai/ParentTask.h"

namespace Daruvex::AI::BT {

class While : public ParentTask {
 public:
  // With other than 2 children the node is broken for the life of the tree.
  void OnAwake() override;
  TaskStatus Run() override;

 private:
  Task* _whileAction = nullptr;
  Task* _doAction = nullptr;
  bool broken_ = false;
};

}  // namespace Daruvex::AI::BT
