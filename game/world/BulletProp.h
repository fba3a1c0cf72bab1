#pragma once
// What a bullet carries from its shooter. Each agent owns one and refills it at every shot; all
// the bullets it fires refer to that same record.
#include "game/world/GameEnums.h"

class BulletProp {
 public:
  AgentType agentType = AgentType::NONE;
  WeaponType weaponType = WeaponType::NONE;
  float power = 0.0f;
};
