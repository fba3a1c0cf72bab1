#pragma once
// A machine that takes part in combat as a character does and can be shot to a stop: it has hit
// points, which its hit reaction (BulletHitVehicle) lowers and reports to the craft bar.
#include "game/world/Agent.h"

class Vehicle : public engine::CopyableComponent<Vehicle, Agent> {
 public:
  float hp = 100.0f;
  float maxHP = 100.0f;

  void VisitFields(engine::FieldVisitor& v) override;
};
