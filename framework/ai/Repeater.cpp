/*
 * Passes a finished child's result up and reports RUNNING otherwise, until the deadline set in
 * OnStart.
 */
#include "framework/ai/Repeater.h"

#include "engine/core/Clock.h"

namespace Daruvex::AI::BT {

// Starting at 12 with a time of 5 gives a deadline of 17.
void Repeater::OnStart() { _expireTimer = engine::Time::TimeSinceSceneLoad() + taskParams->time; }

TaskStatus Repeater::Decorate(TaskStatus childStatus) {
  if (childStatus == TaskStatus::SUCCESS || childStatus == TaskStatus::FAILURE) return childStatus;
  // A child that finishes on the deadline tick keeps its own result.
  if (childStatus == TaskStatus::RUNNING && engine::Time::TimeSinceSceneLoad() >= _expireTimer) {
    _children.front()->ForceEnd();
    return taskParams->returnStatusOnExpire;
  }
  return TaskStatus::RUNNING;
}

bool Repeater::SetTaskParams(std::unique_ptr<engine::Reflected> params) {
  auto* p = dynamic_cast<RepeaterParams*>(params.get());
  if (p == nullptr) return false;
  params.release();
  taskParams.reset(p);
  return true;
}

}  // namespace Daruvex::AI::BT
