#pragma once
// Condition nodes: Conditional<> marks them, Conditional<T> turns its logic's Check into a status.
#include <memory>
#include <type_traits>

#include "framework/ai/BehaviorTree.h"
#include "framework/ai/ConditionalImpl.h"
#include "framework/ai/Task.h"

namespace Daruvex::AI::BT {

template <class T = void>
class Conditional;

template <>
class Conditional<void> : public Task {};

template <class T>
class Conditional : public Conditional<void> {
  static_assert(std::is_base_of_v<ConditionalImpl, T>, "a condition's logic derives from ConditionalImpl");

 public:
  std::unique_ptr<T> taskParams = std::make_unique<T>();

  void OnAwake() override {
    taskParams->SetTransform(_bt != nullptr ? _bt->GetTransform() : nullptr);
    taskParams->OnAwake();
  }
  void OnStart() override { taskParams->OnStart(); }
  void OnEnd() override { taskParams->OnEnd(); }
  TaskStatus Run() override {
    _status = taskParams->Check() ? TaskStatus::SUCCESS : TaskStatus::FAILURE;
    return _status;
  }
  void OnDrawGizmos() override { taskParams->OnDrawGizmos(); }
  void OnDrawGizmosSelected() override { taskParams->OnDrawGizmosSelected(); }

  engine::Reflected* TaskParams() override { return taskParams.get(); }
  std::unique_ptr<engine::Reflected> NewTaskParams() const override { return std::make_unique<T>(); }
  bool SetTaskParams(std::unique_ptr<engine::Reflected> params) override {
    T* p = dynamic_cast<T*>(params.get());
    if (p == nullptr) return false;
    params.release();
    taskParams.reset(p);
    return true;
  }
};

}  // namespace Daruvex::AI::BT
