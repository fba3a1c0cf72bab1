/*
 * Indexes the listed result records by type when the asset is enabled and answers lookups from
 * that index, so Get finds nothing before OnEnable has run.
 */
#include "game/flow/AssetCombatResult.h"

#include "engine/core/Log.h"
#include "game/flow/AssetTable.h"
#include "game/flow/NullableList.h"

void AssetCombatResult::VisitFields(engine::FieldVisitor& v) { VisitNullableList(v, "results", results); }

void AssetCombatResult::OnEnable() {
  asset_table::Fill("AssetCombatResult.results", results, _results,
                    [](const CombatResultData& d) { return d.combatResultType; });
  // Walks the numeric values between the two named failures, both included; a failure type is
  // checked only if its value lies in that span.
  for (int t = static_cast<int>(CombatResultType::FAIL_PLAYER_DEAD);
       t <= static_cast<int>(CombatResultType::FAIL_TARGET_DEAD); ++t) {
    const auto type = static_cast<CombatResultType>(t);
    const CombatResultData* d = Get(type);
    if (d == nullptr || d->desc.empty()) {
      engine::Log::Error("AssetCombatResult: the failure " + asset_table::KeyName(type) + " has no text");
    }
  }
}

CombatResultData* AssetCombatResult::Get(CombatResultType combatResultType) const {
  return asset_table::Find(_results, combatResultType);
}
