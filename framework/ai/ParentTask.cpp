/*
 * Keeps the child list ordered and passes waking, aborting and ticking down to it.
 * RunChildrenInOrder remembers a RUNNING child by its index in that list, so reordering or
 * removing children in the middle of a run changes which child is resumed.
 */
#include "framework/ai/ParentTask.h"

#include <algorithm>
#include <cmath>

namespace Daruvex::AI::BT {

Task* ParentTask::AddChild(Task* task) {
  if (static_cast<long long>(_children.size()) >= MaxChildrenCount()) return nullptr;
  if (task != nullptr) {
    _children.push_back(task);
    Sort();
    task->SetParent(this);
  }
  return task;
}

void ParentTask::RemoveChild(Task* task) {
  auto it = std::find(_children.begin(), _children.end(), task);
  if (it == _children.end()) return;
  _children.erase(it);
  if (task != nullptr) task->SetParent(nullptr);
}

void ParentTask::Sort() {
  // A NaN position would break the sort's ordering; it goes first.
  auto key = [](const Task* t) {
    float x = t->nodeData.pos.x;
    return std::isnan(x) ? -INFINITY : x;
  };
  // std::sort is not stable, so children with equal x may end up in either order.
  std::sort(_children.begin(), _children.end(), [&](const Task* a, const Task* b) { return key(a) < key(b); });
}

void ParentTask::OnAwake() {
  for (Task* child : _children) child->OnAwake();
}

void ParentTask::ForceEnd() {
  if (_status != TaskStatus::RUNNING) return;
  // Children that are not RUNNING are expected to ignore this call, as Task::ForceEnd does.
  for (Task* child : _children) child->ForceEnd();
  _status = TaskStatus::FAILURE;
  OnEnd();
  turnOver = true;
}

TaskStatus ParentTask::RunChildrenInOrder(TaskStatus stopOn) {
  if (_children.empty()) return TaskStatus::IGNORED;
  const int count = static_cast<int>(_children.size());
  // An index of -1 means nothing to resume and starts at child 0.
  const int start = std::max(0, _firstRunningChildIdx);
  int ignored = 0;
  TaskStatus result = TaskStatus::NONE;
  for (int i = start; i < count; ++i) {
    result = _children[static_cast<std::size_t>(i)]->OnUpdate();
    if (result == TaskStatus::IGNORED) {
      ++ignored;
    } else if (result == stopOn) {
      break;
    } else if (result == TaskStatus::RUNNING) {
      _firstRunningChildIdx = i;
      break;
    }
  }
  // Counts only the children from the resumed one on: resuming at index 2 of 4, two IGNORED
  // results make the whole IGNORED.
  return ignored == count - start ? TaskStatus::IGNORED : result;
}

float ParentTask::GetPriority() {
  float sum = 0.0f;
  for (Task* child : _children) sum += child->GetPriority();
  return sum;
}

}  // namespace Daruvex::AI::BT
