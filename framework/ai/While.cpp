/*
 * Ticks the condition and then the body in one pass, starting from the condition again on every
 * tick.
 */
#include "framework/ai/While.h"

namespace Daruvex::AI::BT {

void While::OnAwake() {
  ParentTask::OnAwake();
  if (_children.size() == 2) {
    _whileAction = _children[0];
    _doAction = _children[1];
  } else {
    _status = TaskStatus::ERROR;
    broken_ = true;
  }
}

TaskStatus While::Run() {
  if (broken_ || _whileAction == nullptr) return TaskStatus::ERROR;
  TaskStatus result = TaskStatus::NONE;
  for (Task* child : {_whileAction, _doAction}) {
    result = child->OnUpdate();
    if (result == TaskStatus::RUNNING) return TaskStatus::RUNNING;
    if (result != TaskStatus::SUCCESS) break;
  }
  // If the condition fails while the body is still RUNNING from an earlier tick, this aborts the
  // body.
  _whileAction->ForceEnd();
  _doAction->ForceEnd();
  return result;
}

}  // namespace Daruvex::AI::BT
