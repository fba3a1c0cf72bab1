#pragma once
// Condition nodes: Conditional<> marks them, Conditional<T> turns its logic's Check into a status.
#include <type_traits>

#include "framework/ai/ConditionalImpl.h"
#include "framework/ai/LogicTask.h"
#include "framework/ai/Task.h"

namespace Daruvex::AI::BT {

template <class T = void>
class Conditional;

template <>
class Conditional<void> : public Task {};

template <class T>
class Conditional : public LogicTask<Conditional<void>, T> {
  static_assert(std::is_base_of_v<ConditionalImpl, T>, "a condition's logic derives from ConditionalImpl");

 public:
  TaskStatus Run() override {
    this->_status = this->taskParams->Check() ? TaskStatus::SUCCESS : TaskStatus::FAILURE;
    return this->_status;
  }
};

}  // namespace Daruvex::AI::BT
