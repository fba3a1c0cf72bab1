#pragma once
// Child handling shared by every composite and decorator.
#include <vector>

#include "framework/ai/Task.h"

namespace Daruvex::AI::BT {

class ParentTask : public Task {
 public:
  // Null when the node is full; otherwise appends a non-null task, re-sorts and returns it.
  Task* AddChild(Task* task);
  void RemoveChild(Task* task);
  // Orders the children by the x of their editor position, smallest first.
  void Sort();

  const std::vector<Task*>& Children() const { return _children; }
  int FirstRunningChildIdx() const { return _firstRunningChildIdx; }
  void SetFirstRunningChildIdx(int index) { _firstRunningChildIdx = index; }
  virtual int MaxChildrenCount() const { return 2147483647; }

  void OnAwake() override;
  // Force-ends the children in list order, then this node; only when this node is RUNNING.
  void ForceEnd() override;
  float GetPriority() override;

 protected:
  // The loop of Sequence and Selector: from the resumed child on, `stopOn` ends it, RUNNING ends
  // it and is resumed next tick, IGNORED is counted, anything else goes on. IGNORED when every
  // child ticked was IGNORED, else the last child's status.
  TaskStatus RunChildrenInOrder(TaskStatus stopOn);

  std::vector<Task*> _children;  // owned by the tree
  int _firstRunningChildIdx = -1;
};

}  // namespace Daruvex::AI::BT
