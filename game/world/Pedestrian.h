#pragma once
// A walker that leaves the stage: touching a trigger (the stage's way out) he has escaped and his
// AI is closed. A pedestrian already shot stays shot, whatever his body touches.
#include "game/world/Npc.h"

class Pedestrian : public engine::CopyableComponent<Pedestrian, Npc> {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};
