/*
 * Forwards waking and ticking to the entry of the sub-tree held by externalBTAsset, which the
 * reader fills in.
 */
#include "framework/ai/BehaviorTreeReference.h"

#include "framework/ai/BehaviorTreeAsset.h"

namespace Daruvex::AI::BT {

BehaviorTreeReference::BehaviorTreeReference() = default;
BehaviorTreeReference::~BehaviorTreeReference() = default;

void BehaviorTreeReference::OnAwake() {
  if (externalBTAsset != nullptr && externalBTAsset->BT() != nullptr) externalBTAsset->BT()->OnAwake();
}

TaskStatus BehaviorTreeReference::Run() {
  if (externalBTAsset == nullptr) return TaskStatus::FAILURE;
  BehaviorTree* sub = externalBTAsset->BT();
  if (sub == nullptr || sub->Entry() == nullptr) return TaskStatus::FAILURE;
  return sub->Entry()->OnUpdate();
}

// A null or foreign record returns false, is destroyed with params and leaves the current one in
// place. On success release comes before reset, so that only one pointer owns the record.
bool BehaviorTreeReference::SetTaskParams(std::unique_ptr<engine::Reflected> params) {
  auto* p = dynamic_cast<BehaviorTreeReferenceParams*>(params.get());
  if (p == nullptr) return false;
  params.release();
  taskParams.reset(p);
  return true;
}

}  // namespace Daruvex::AI::BT
