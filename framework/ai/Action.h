#pragma once
// Action nodes: Action<> marks them, Action<T> forwards every step to its logic object T.
#include <type_traits>

#include "framework/ai/ActionImpl.h"
#include "framework/ai/LogicTask.h"
#include "framework/ai/Task.h"

namespace Daruvex::AI::BT {

template <class T = void>
class Action;

template <>
class Action<void> : public Task {};

template <class T>
class Action : public LogicTask<Action<void>, T> {
  static_assert(std::is_base_of_v<ActionImpl, T>, "an action's logic derives from ActionImpl");

 public:
  TaskStatus Run() override {
    this->_status = this->taskParams->Run();
    return this->_status;
  }
  float GetPriority() override { return this->taskParams->GetPriority(); }
};

}  // namespace Daruvex::AI::BT
