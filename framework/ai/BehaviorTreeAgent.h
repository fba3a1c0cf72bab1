#pragma once
// The component that loads one tree per character and ticks it every frame while enabled.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "framework/ai/BehaviorTreeAsset.h"

namespace Daruvex::AI::BT {

class BehaviorTreeAgent : public engine::CopyableComponent<BehaviorTreeAgent> {
 public:
  BehaviorTreeAgent() = default;
  explicit BehaviorTreeAgent(std::shared_ptr<const BehaviorTreeAsset> btAsset) : _btAsset(std::move(btAsset)) {}
  // A copy starts from the same source document and reads its own tree.
  BehaviorTreeAgent(const BehaviorTreeAgent& other);

  // In content documents the asset is named by resource path ("BTAssets/guard"), under the key
  // "_btAsset"; it is loaded at creation when no asset was given directly.
  std::string btAssetResource;
  void VisitFields(engine::FieldVisitor& v) override { engine::VisitField(v, "_btAsset", btAssetResource); }

  // The source asset before creation; the private running copy once its tree is loaded.
  const std::shared_ptr<const BehaviorTreeAsset>& BTAsset() const { return _btAsset; }
  // Takes effect at creation.
  void SetBTAsset(std::shared_ptr<const BehaviorTreeAsset> asset) { _btAsset = std::move(asset); }
  // The live tree, or null when there is none (no asset, or a document that could not be read).
  BehaviorTree* Tree() const { return loaded_ ? _btAsset->BT() : nullptr; }

  void OnCreate() override;
  void OnFrame() override;
  void OnDrawGizmos();
  void OnDrawGizmosSelected();

 private:
  std::shared_ptr<const BehaviorTreeAsset> _btAsset;
  // Ticking is gated on this, never on the source asset's tree, which all characters would share.
  bool loaded_ = false;
};

}  // namespace Daruvex::AI::BT
