/*
 * Each reaction here runs its base class's OnHit and then carries the hit over to someone else: a
 * bomb timer, a villain, a second bomber or the bus as a whole. Whom it concerns is looked up at
 * the moment of the hit, and an empty reference merely drops that step. AgentState::HIT marks who
 * is already down.
 */
#include "game/world/BulletHitRoles.h"

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/core/SceneObject.h"
#include "game/world/BadGuy.h"
#include "game/world/NpcAnimatorParams.h"
#include "game/world/Villain.h"

void BulletHitBadGuy::OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) {
  const Agent* agent = RootAgent();
  // Read before the base call, which may itself set HIT; afterwards the first hit could not be
  // told from a later one.
  const bool wasHit = agent != nullptr && agent->agentState == AgentState::HIT;
  BulletHitAgent::OnHit(bullet, hitPoint, hitNormal);
  // Only the hit that fells him starts his mate's timer: shooting the fallen bomber again must
  // not put the bomb off.
  engine::SceneObject* root = rootObj.Get();
  BadGuy* badGuy = root != nullptr ? root->GetComponent<BadGuy>() : nullptr;
  if (badGuy != nullptr && !wasHit && badGuy->agentState == AgentState::HIT) {
    // Felled at 12 s, he has a timer of 12; a shot at 15 s finds wasHit true and leaves it at 12.
    badGuy->deadTimer = GetWorld().GetClock().TimeSinceSceneLoad();
  }
}

void BulletHitHostage::OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) {
  BulletHitAgent::OnHit(bullet, hitPoint, hitNormal);
  if (Villain* villain = _villain.Get()) {
    SetNpcTrigger(*villain, &AnimParamsNpc::frozenParamID);
    villain->EnableColliders();
  }
}

void BulletHitHostage::VisitFields(engine::FieldVisitor& v) {
  BulletHitAgent::VisitFields(v);
  engine::VisitField(v, "_villain", _villain);
}

void BulletHitBus::OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) {
  engine::SceneObject* root = rootObj.Get();
  const Npc* bus = root != nullptr ? root->GetComponent<Npc>() : nullptr;
  // A bus already down ignores the bullet altogether, even the base reaction.
  if (bus != nullptr && bus->agentState == AgentState::HIT) return;
  BulletHit::OnHit(bullet, hitPoint, hitNormal);
  if (_explosion) {
    // The bus turns HIT only when Explosion runs, so hits during the delay still get this far.
    InvokeLater(kExplosion, _explosionDelay, [this] { Explosion(); });
    return;
  }
  const BadGuy* second = _badGuy2.Get();
  if (second != nullptr && second->agentState != AgentState::HIT) SetNpcTrigger(*second, &AnimParamsNpc::dodgeParamID);
}

void BulletHitBus::Explosion() {
  // Looked up again because the root may have gone during the delay.
  engine::SceneObject* root = rootObj.Get();
  if (Npc* bus = root != nullptr ? root->GetComponent<Npc>() : nullptr) bus->agentState = AgentState::HIT;
}

void BulletHitBus::VisitFields(engine::FieldVisitor& v) {
  BulletHit::VisitFields(v);
  engine::VisitField(v, "_badGuy1", _badGuy1);
  engine::VisitField(v, "_badGuy2", _badGuy2);
  engine::VisitField(v, "_explosion", _explosion);
  engine::VisitField(v, "_explosionDelay", _explosionDelay);
}

void BulletHitHostageVillainRange::OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint,
                                         const engine::Vector3& hitNormal) {
  BulletHit::OnHit(bullet, hitPoint, hitNormal);
  if (Villain* villain = _villain.Get()) villain->OnAnger(hitPoint);
}

void BulletHitHostageVillainRange::VisitFields(engine::FieldVisitor& v) {
  BulletHit::VisitFields(v);
  engine::VisitField(v, "_villain", _villain);
}
