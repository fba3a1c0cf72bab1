/*
 * Counts the hits that land near a villain on duty and, at a randomly drawn limit, has him shoot
 * and then kills the hostage after a short delay. Release takes him out of DUTY, so later hits no
 * longer count towards his anger.
 */
#include "game/world/Villain.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"

void Villain::OnFirstFrame() {
  Npc::OnFirstFrame();
  // The integer range excludes its upper bound, so the 1 added lets the maximum itself be drawn. A
  // value loaded for this field is overwritten here.
  _angerCountToKill = engine::Random::Shared().Range(_minAngerCount, _maxAngerCount + 1);
  // Holding a hostage, he never starts bullet time.
  rateOfShowBulletTimeOnHit = 0;
}

void Villain::Release() {
  EnableColliders();
  agentState = AgentState::CRASH;
  SetTrigger(&AnimParamsNpc::releaseParamID);
  rateOfShowBulletTimeOnHit = 100;
}

void Villain::EnableColliders() {
  for (const engine::Ref<engine::Collider>& ref : colliders) {
    if (engine::Collider* c = ref.Get()) c->SetIsTrigger(false);
  }
}

void Villain::OnAnger(const engine::Vector3& hitPoint) {
  if (agentState != AgentState::DUTY) return;
  if (engine::Distance(hitPoint, GetTransform().Position()) > _angerRange) return;
  // With a limit of 3, the first two hits stop here and the third makes him shoot.
  if (++_angerCount < _angerCountToKill) return;
  SetTrigger(&AnimParamsNpc::shootParamID);
  InvokeLater(kKillHostage, kKillHostageDelay, [this] { KillHostage(); });
}

void Villain::KillHostage() {
  // The hostage is looked up when the delay has run out, as it may have gone by then.
  Npc* victim = hostage.Get();
  if (victim == nullptr) return;
  engine::Animator* animator = victim->Animator();
  const AnimParamsNpc* ids = victim->AnimParams();
  if (animator != nullptr && ids != nullptr) animator->SetTrigger(ids->deadParamID);
  if (engine::AudioSource* audio = victim->AudioSource()) audio->SetEnabled(true);
  // Out of play. isDead tells a bullet's kill, so it is left as it is.
  victim->agentState = AgentState::HIT;
}

void Villain::VisitFields(engine::FieldVisitor& v) {
  Npc::VisitFields(v);
  engine::VisitField(v, "hostage", hostage);
  engine::VisitField(v, "colliders", colliders);
  engine::VisitField(v, "_angerRange", _angerRange);
  engine::VisitField(v, "_minAngerCount", _minAngerCount);
  engine::VisitField(v, "_maxAngerCount", _maxAngerCount);
  engine::VisitField(v, "_angerCountToKill", _angerCountToKill);
  engine::VisitField(v, "_angerCount", _angerCount);
}
