#pragma once
// The robbers' getaway car: a robber whose body touches its trigger has boarded; he has escaped,
// his AI is closed and he leaves the scene.
#include "game/world/Agent.h"

class RobberCar : public engine::CopyableComponent<RobberCar, Agent> {
 public:
  // Only a character's hit box counts (a collider whose hit reaction names a root with an Npc).
  void OnTriggerEnter(engine::Collider& other) override;
};
