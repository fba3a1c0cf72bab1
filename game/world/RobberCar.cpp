/*
 * Turns a trigger contact into an escape by following the collider's hit reaction to its root and
 * the character there; contacts lacking any of these are ignored.
 */
#include "game/world/RobberCar.h"

#include "engine/physics/Collider.h"
#include "game/world/BulletHit.h"
#include "game/world/Npc.h"

void RobberCar::OnTriggerEnter(engine::Collider& other) {
  const BulletHit* hit = other.GetComponent<BulletHit>();
  engine::SceneObject* root = hit != nullptr ? hit->rootObj.Get() : nullptr;
  Npc* robber = root != nullptr ? root->GetComponent<Npc>() : nullptr;
  if (robber == nullptr) return;
  robber->agentState = AgentState::ESCAPED;
  robber->CloseAI();
  root->SetActive(false);
}
