#pragma once
// The stages by stage index.
#include <map>
#include <memory>
#include <vector>

#include "game/flow/GameAsset.h"
#include "game/flow/StageData.h"

class AssetStage final : public GameAsset {
 public:
  std::vector<std::shared_ptr<StageData>> stages;

  void VisitFields(engine::FieldVisitor& v) override;
  // Also reports a stage index below 1 (build index 0 is the start-up scene), a gap between the
  // lowest and highest index, and a task type listed twice in one stage.
  void OnEnable() override;

  StageData* Get(int stageIdx) const;

 private:
  std::map<int, std::shared_ptr<StageData>> _stages;
};
