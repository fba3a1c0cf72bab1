#pragma once
// Hides a killed character once his body has come to rest low enough: when he is HIT, his ragdoll
// is off again and the hips' body lies at height 1 or below, his object is deactivated. A corpse
// whose ragdoll is still on stays, however low it lies.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Npc;

class FallAndDisappear : public engine::CopyableComponent<FallAndDisappear> {
 public:
  // The hips' height at or below which the corpse goes.
  static constexpr float kDisappearHeight = 1.0f;

  void OnCreate() override;
  void OnFrame() override;

 private:
  engine::Ref<Npc> _npc;  // on the same object, found at creation
  bool _reportedNoHips = false;
};
