#pragma once
// The result texts by result type.
#include <map>
#include <memory>
#include <vector>

#include "game/flow/FlowRecords.h"
#include "game/flow/GameAsset.h"

class AssetCombatResult final : public GameAsset {
 public:
  std::vector<std::shared_ptr<CombatResultData>> results;

  void VisitFields(engine::FieldVisitor& v) override;
  // Also reports every failure type without a text: the result screen would show nothing.
  void OnEnable() override;

  CombatResultData* Get(CombatResultType combatResultType) const;

 private:
  std::map<CombatResultType, std::shared_ptr<CombatResultData>> _results;
};
