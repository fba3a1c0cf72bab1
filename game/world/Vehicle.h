#pragma once
// A machine that takes part in combat as a character does and can be shot to a stop: it has hit
// points, which its hit reaction (BulletHitVehicle) lowers and reports to the craft bar.
#include "engine/math/Vector.h"
#include "game/world/Agent.h"

class Vehicle : public engine::CopyableComponent<Vehicle, Agent> {
 public:
  static constexpr float kHoverSpeed = 60.0f;  // units a second at most, toward the drifting goal

  float hp = 100.0f;
  float maxHP = 100.0f;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  // The drift of a hovering or bobbing machine along one axis: Perlin noise (about 0 to 1) at
  // time `t` times `freq`, against the smoothed frame time, times `amplitude`.
  float Drift(float t, float freq, float amplitude) const;
  // Moves toward `goal` by at most kHoverSpeed times the frame time, so a far goal is reached smoothly.
  void HoverToward(const engine::Vector3& goal);
};
