/*
 * Gives each component its own running tree. Creation finds the source asset, copies it and reads
 * the copy, which replaces the source only when that succeeds. The frame and gizmo calls do
 * nothing until then, so a failed load leaves the component idle.
 */
#include "framework/ai/BehaviorTreeAgent.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "framework/ai/BTResources.h"
#include "engine/core/Transform.h"

namespace Daruvex::AI::BT {

// A loaded component holds its private copy, so the source is taken from that copy's monitor
// asset. loaded_ keeps its default of false, which lets the new component load in its own
// OnCreate.
BehaviorTreeAgent::BehaviorTreeAgent(const BehaviorTreeAgent& other)
    : CopyableComponent(other),
      btAssetResource(other.btAssetResource),
      _btAsset(other.loaded_ ? other._btAsset->MonitorAsset() : other._btAsset) {}

void BehaviorTreeAgent::OnCreate() {
  if (loaded_) return;
  if (_btAsset == nullptr && !btAssetResource.empty()) {
    _btAsset = BTResources::Provider()->LoadBTAsset(btAssetResource);
    if (_btAsset == nullptr) engine::Log::Error(fmt::format("fail to find the asset file '{0}'", btAssetResource), this);
  }
  if (_btAsset == nullptr) return;
  std::shared_ptr<BehaviorTreeAsset> copy = _btAsset->Copy();
  copy->SetMonitorAsset(_btAsset);
  if (!copy->Deserialize(&GetTransform())) {
    // Named in the content errors' form, so the player can tell which document to mend.
    const std::string& document = copy->DocumentName();
    engine::Log::Error(document.empty() ? std::string("deserialization failure.") : document + ": deserialization failure.",
                       this);
    // _btAsset still names the source here, so a later OnCreate can try again.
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
