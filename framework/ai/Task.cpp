/*
 * Drives a node through start, Run and end, with turnOver marking that the next tick starts
 * afresh.
 */
#include "framework/ai/Task.h"

namespace Daruvex::AI::BT {

TaskStatus Task::OnUpdate() {
  if (_status == TaskStatus::IGNORED) return TaskStatus::IGNORED;
  if (turnOver) {
    turnOver = false;
    OnStart();
  }
  _status = Run();
  if (_status == TaskStatus::RUNNING) return TaskStatus::RUNNING;
  OnEnd();
  turnOver = true;
  return _status;
}

void Task::ForceEnd() {
  if (_status != TaskStatus::RUNNING) return;
  // Set before OnEnd, so the end step sees FAILURE.
  _status = TaskStatus::FAILURE;
  OnEnd();
  turnOver = true;
}

}  // namespace Daruvex::AI::BT
