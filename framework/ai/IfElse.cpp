/*
 * Chooses a branch from the first child's status. OnAwake binds the roles by list position, and
 * Run reads the condition's stored status before ticking it, so a condition already at SUCCESS or
 * FAILURE is not ticked again.
 */
#include "framework/ai/IfElse.h"

namespace Daruvex::AI::BT {

void IfElse::OnAwake() {
  ParentTask::OnAwake();
  if (_children.size() == 2 || _children.size() == 3) {
    _ifAction = _children[0];
    _thenAction = _children[1];
    _elseAction = _children.size() == 3 ? _children[2] : nullptr;
  } else {
    _status = TaskStatus::ERROR;
    broken_ = true;
  }
}

TaskStatus IfElse::Run() {
  if (broken_ || _ifAction == nullptr) return TaskStatus::ERROR;
  TaskStatus fallback = TaskStatus::NONE;
  switch (_ifAction->Status()) {
    case TaskStatus::IGNORED:
    case TaskStatus::ERROR:
      return TaskStatus::NONE;
    case TaskStatus::SUCCESS:
      // Already decided this turn.
      return _thenAction->OnUpdate();
    case TaskStatus::FAILURE:
      fallback = TaskStatus::NONE;
      break;
    case TaskStatus::NONE:
    case TaskStatus::RUNNING: {
      TaskStatus condition = _ifAction->OnUpdate();
      if (condition == TaskStatus::SUCCESS) return _thenAction->OnUpdate();
      // A RUNNING condition goes up unchanged, and neither branch is ticked meanwhile.
      if (condition != TaskStatus::FAILURE) return condition;
      fallback = TaskStatus::FAILURE;
      break;
    }
  }
  // With only two children, a condition that fails during this tick gives FAILURE, while one
  // already at FAILURE gives NONE.
  return _elseAction != nullptr ? _elseAction->OnUpdate() : fallback;
}

}  // namespace Daruvex::AI::BT
