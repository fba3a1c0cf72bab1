/*
 * Ticks the whole list before judging, so children placed after a successful one still get their
 * tick.
 */
#include "framework/ai/ParallelSelector.h"

namespace Daruvex::AI::BT {

TaskStatus ParallelSelector::Run() {
  if (_children.empty()) return TaskStatus::IGNORED;
  running_.clear();
  int succeeded = 0;
  int ignored = 0;
  for (Task* child : _children) {
    switch (child->OnUpdate()) {
      case TaskStatus::RUNNING: running_.push_back(child); break;
      case TaskStatus::SUCCESS: ++succeeded; break;
      case TaskStatus::IGNORED: ++ignored; break;
      default: break;
    }
  }
  if (succeeded > 0) {
    // Holds just the children that reported RUNNING in this pass.
    for (Task* child : running_) child->ForceEnd();
    return TaskStatus::SUCCESS;
  }
  if (!running_.empty()) return TaskStatus::RUNNING;
  // Two IGNORED and one FAILURE among three children give FAILURE.
  return ignored == static_cast<int>(_children.size()) ? TaskStatus::IGNORED : TaskStatus::FAILURE;
}

}  // namespace Daruvex::AI::BT
