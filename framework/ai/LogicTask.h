#pragma once
// A task node that owns a logic object and forwards its hooks and parameters to it; action and
// condition nodes differ only in how they turn the logic's answer into a status.
#include <memory>

#include "framework/ai/BehaviorTree.h"
#include "framework/ai/Task.h"

namespace Daruvex::AI::BT {

template <class Node, class T>
class LogicTask : public Node {
 public:
  using Logic = T;

  std::unique_ptr<T> taskParams = std::make_unique<T>();

  void OnAwake() override {
    taskParams->SetTransform(this->_bt != nullptr ? this->_bt->GetTransform() : nullptr);
    taskParams->OnAwake();
  }
  void OnStart() override { taskParams->OnStart(); }
  void OnEnd() override { taskParams->OnEnd(); }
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
