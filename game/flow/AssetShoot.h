#pragma once
// Shot timings by weapon type and cover status, searched in list order.
#include <memory>
#include <vector>

#include "game/flow/GameAsset.h"
#include "game/world/ShootData.h"

class AssetShoot final : public GameAsset {
 public:
  std::vector<std::shared_ptr<ShootData>> shoots;

  void VisitFields(engine::FieldVisitor& v) override;
  void OnEnable() override;

  // The first entry matching both keys; null when none does.
  ShootData* Get(WeaponType weaponType, CoverStatus coverStatus) const;
};
