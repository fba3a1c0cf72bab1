#pragma once
// A condition child, a then-branch and an optional else-branch, fixed when the tree is built.
#include "framework/ai/ParentTask.h"

namespace Daruvex::AI::BT {

class IfElse : public ParentTask {
 public:
  // With other than 2 or 3 children the node is broken for the life of the tree.
  void OnAwake() override;
  TaskStatus Run() override;

 private:
  Task* _ifAction = nullptr;
  Task* _thenAction = nullptr;
  Task* _elseAction = nullptr;
  bool broken_ = false;
};

}  // namespace Daruvex::AI::BT
