/*
 * Builds a map of the listed roles on enable and answers look-ups and speaker checks from it, so a
 * change to the list shows up after the next enable.
 */
#include "game/flow/AssetRole.h"

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "game/flow/AssetTable.h"
#include "game/flow/NullableList.h"

void AssetRole::VisitFields(engine::FieldVisitor& v) { VisitNullableList(v, "roles", roles); }

void AssetRole::OnEnable() {
  asset_table::Fill("AssetRole.roles", roles, _roles, [](const RoleData& d) { return d.roleType; });
}

RoleData* AssetRole::Get(RoleType roleType) const { return asset_table::Find(_roles, roleType); }

int AssetRole::ReportMissingSpeakers(const std::vector<RoleType>& speakers, std::string_view where) const {
  std::set<RoleType> reported;
  for (RoleType r : speakers) {
    // Just missing roles reach the insert: one that speaks three times is logged once and counted
    // once.
    if (Get(r) != nullptr || !reported.insert(r).second) continue;
    engine::Log::Error(std::string(where) + ": the speaker " + asset_table::KeyName(r) +
                       " has no entry in AssetRole.roles");
  }
  return static_cast<int>(reported.size());
}
