#pragma once
// How one weapon is fired from one kind of cover: the pause between shots and the moments of the
// firing animation at which a bullet leaves the gun.
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "game/world/GameEnums.h"

class ShootData : public engine::Reflected {
 public:
  WeaponType weaponType = WeaponType::NONE;
  CoverStatus coverStatus = CoverStatus::NONE;
  float minCD = 0.0f;
  float maxCD = 0.0f;
  std::vector<float> shootNormalizedTimes;

  void VisitFields(engine::FieldVisitor& v) override;
};
