#pragma once
// The component a game behaviour-tree task acts for, on the tree's own object: a character's Npc,
// a car's Car.
#include <string_view>

#include "engine/core/Ref.h"
#include "framework/ai/TaskImplBase.h"

// Logs that the tree's object has no `typeName`, naming the task and the object.
void ReportNoOwnComponent(const Daruvex::AI::BT::TaskImplBase& task, std::string_view taskName,
                          std::string_view typeName);

// Looked up in a task's wake step. A tree on an object without a T is a data error: it is logged,
// naming the task and the object, and the task gets an empty handle (its steps then fail).
template <class T>
engine::Ref<T> FindOwn(const Daruvex::AI::BT::TaskImplBase& task, std::string_view taskName, std::string_view typeName) {
  if (T* own = task.GetComponent<T>()) return own;
  ReportNoOwnComponent(task, taskName, typeName);
  return {};
}
