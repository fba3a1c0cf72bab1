#pragma once
// One of a pair of bombers riding a bus: once his mate is hit, he sets off the bomb (the bus is
// HIT) bombDelayTime later, unless he is hit himself before that.
#include "engine/core/Ref.h"
#include "game/world/Npc.h"

class BadGuy : public engine::CopyableComponent<BadGuy, Npc> {
 public:
  // From the mate's hit to the bomb, for every bomber.
  static constexpr float bombDelayTime = 0.3f;

  float deadTimer = 0.0f;  // level time at which this bomber was hit (written by his hit reaction)
  engine::Ref<BadGuy> mate;
  engine::Ref<Npc> bus;

  // The bus is HIT. For events bound in the scene.
  void Bomb();

  void OnFrame() override;
  void VisitFields(engine::FieldVisitor& v) override;
};
