#pragma once
// The hit reaction on a character's hit boxes. A non-player character hit by anyone but another
// non-player character is HIT: its AI and marker go off, and it dies (a hit box tagged "Body" or
// "Head") or is injured (any other tag) in its animation with a pool of blood beneath it, or, while
// on a link or when it always does, falls as a ragdoll thrown along the bullet. The player is HIT
// unless it sits in cover (DODGE).
#include "game/world/BulletHit.h"

class Agent;
class Npc;

class BulletHitAgent : public engine::CopyableComponent<BulletHitAgent, BulletHit> {
 public:
  static constexpr float kRagDollImpulse = 50.0f;  // along the bullet, on the hips

  // How far the impact effect on a character is lifted off the surface along the normal.
  float fxOffset = 0.1f;

  void OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) override;

  // Throws the character as a ragdoll: its animator off, its ragdoll on, the hips pushed along
  // the bullet's flight.
  void UseRagDoll(Npc& npc, const engine::SceneObject& bullet);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  // A character put down: its AI stops and its marker goes.
  static void StopCharacter(Npc& npc);
  // The Agent on rootObj; null without one.
  Agent* RootAgent() const;
  // The root's Npc when it is present and not HIT yet; null otherwise.
  Npc* RootNpcNotHit() const;
};
