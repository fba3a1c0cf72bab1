#pragma once
// The speaking roles by role type: name and head picture.
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "game/flow/FlowRecords.h"
#include "game/flow/GameAsset.h"

class AssetRole final : public GameAsset {
 public:
  std::vector<std::shared_ptr<RoleData>> roles;

  void VisitFields(engine::FieldVisitor& v) override;
  void OnEnable() override;

  RoleData* Get(RoleType roleType) const;

  // Reports every speaker of `speakers` that has no role entry, naming `where` (the dialog's
  // owner); the number reported.
  int ReportMissingSpeakers(const std::vector<RoleType>& speakers, std::string_view where) const;

 private:
  std::map<RoleType, std::shared_ptr<RoleData>> _roles;
};
