#pragma once
// The hit reaction of a vehicle: each bullet takes its power off the vehicle's hit points and the
// craft bar shows what is left; at none the vehicle is HIT, and so is everyone riding it (their AI
// and markers off).
#include <vector>

#include "engine/core/Ref.h"
#include "game/world/BulletHitAgent.h"

class BulletHitVehicle final : public engine::CopyableComponent<BulletHitVehicle, BulletHitAgent> {
 public:
  std::vector<engine::Ref<Agent>> _riders;

  void OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) override;
  // Tells the craft bar the remaining hit points as a fraction, 0 to 1.
  void Send2UI(float hp);

  void VisitFields(engine::FieldVisitor& v) override;
};
