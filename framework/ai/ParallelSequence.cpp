/*
 * Ticks the unfinished children in one pass and judges the counts afterwards, failure first, then
 * running.
 */
#include "framework/ai/ParallelSequence.h"

namespace Daruvex::AI::BT {

TaskStatus ParallelSequence::Run() {
  if (_children.empty()) return TaskStatus::IGNORED;
  running_.clear();
  int failed = 0;
  int ignored = 0;
  for (Task* child : _children) {
    // A skipped child adds to no count: with one child already at SUCCESS and the other IGNORED,
    // ignored is 1 of 2 and the node succeeds.
    if (child->Status() == TaskStatus::SUCCESS) continue;
    switch (child->OnUpdate()) {
      case TaskStatus::RUNNING: running_.push_back(child); break;
      case TaskStatus::FAILURE: ++failed; break;
      case TaskStatus::IGNORED: ++ignored; break;
      default: break;
    }
  }
  if (failed > 0) {
    for (Task* child : running_) child->ForceEnd();
    return TaskStatus::FAILURE;
  }
  if (!running_.empty()) return TaskStatus::RUNNING;
  return ignored == static_cast<int>(_children.size()) ? TaskStatus::IGNORED : TaskStatus::SUCCESS;
}

}  // namespace Daruvex::AI::BT
