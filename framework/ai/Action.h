#pragma once
// Action nodes: Action<> marks them, Action<T> forwards every step to its logic object T.
#include <memory>
#include <type_traits>

#include "framework/ai/ActionImpl.h"
#include "framework/ai/BehaviorTree.h"
#include "framework/ai/Task.h"

namespace Daruvex::AI::BT {

template <class T = void>
class Action;

template <>
class Action<void> : public Task {};

template <class T>
class Action : public Action<void> {
  static_assert(std::is_base_of_v<ActionImpl, T>, "an action's logic derives from ActionImpl");

 public:
  std::unique_ptr<T> taskParams = std::make_unique<T>();

  void OnAwake() override {
    taskParams->SetTransform(_bt != nullptr ? _bt->GetTransform() : nullptr);
    taskParams->OnAwake();
  }
  void OnStart() override { taskParams->OnStart(); }
  void OnEnd() override { taskParams->OnEnd(); }
  TaskStatus Run() override {
    _status = taskParams->Run();
    return _status;
  }
  float GetPriority() override { return taskParams->GetPriority(); }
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
