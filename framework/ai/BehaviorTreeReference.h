#pragma once
// A node that runs another tree document as a sub-tree, read when the referring document is read.
#include <memory>
#include <string>

#include "framework/ai/Task.h"

namespace Daruvex::AI::BT {

class BehaviorTreeAsset;

class BehaviorTreeReferenceParams : public engine::Reflected {
 public:
  // The sub-tree document's file name; only its bare name without extension is used.
  std::string externalBTAssetName;

  void VisitFields(engine::FieldVisitor& v) override {
    engine::VisitField(v, "externalBTAssetName", externalBTAssetName);
  }
};

class BehaviorTreeReference : public Task {
 public:
  BehaviorTreeReference();
  ~BehaviorTreeReference() override;

  std::unique_ptr<BehaviorTreeReferenceParams> taskParams = std::make_unique<BehaviorTreeReferenceParams>();
  // The private copy with a live tree once read for play; otherwise the loaded source (no tree).
  std::shared_ptr<const BehaviorTreeAsset> externalBTAsset;

  void OnAwake() override;
  // FAILURE without a sub-tree; otherwise the tick of the sub-tree's entry.
  TaskStatus Run() override;

  engine::Reflected* TaskParams() override { return taskParams.get(); }
  std::unique_ptr<engine::Reflected> NewTaskParams() const override {
    return std::make_unique<BehaviorTreeReferenceParams>();
  }
  bool SetTaskParams(std::unique_ptr<engine::Reflected> params) override;
};

}  // namespace Daruvex::AI::BT
