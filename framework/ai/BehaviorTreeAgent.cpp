#include "framework/ai/BehaviorTreeAgent.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Daruvex::AI::BT {

BehaviorTreeAgent::BehaviorTreeAgent(const BehaviorTreeAgent& other)
    : CopyableComponent(other),
      _btAsset(other.loaded_ ? other._btAsset->MonitorAsset() : other._btAsset) {}

void BehaviorTreeAgent::OnCreate() {
  if (_btAsset == nullptr || loaded_) return;
  std::shared_ptr<BehaviorTreeAsset> copy = _btAsset->Copy();
  copy->SetMonitorAsset(_btAsset);
  if (!copy->Deserialize(&GetTransform())) {
    engine::Log::Error("deserialization failure.", this);
    return;
  }
  _btAsset = copy;
  loaded_ = true;
  copy->BT()->OnAwake();
}

void BehaviorTreeAgent::OnFrame() {
  if (loaded_) _btAsset->BT()->OnUpdate();
}

void BehaviorTreeAgent::OnDrawGizmos() {
  if (loaded_ && IsActiveAndEnabled()) _btAsset->BT()->OnDrawGizmos();
}

void BehaviorTreeAgent::OnDrawGizmosSelected() {
  if (loaded_ && IsActiveAndEnabled()) _btAsset->BT()->OnDrawGizmosSelected();
}

}  // namespace Daruvex::AI::BT
