/*
 * Gives props their reactions to a hit: waking a character, marking the bus HIT, or throwing out a
 * burst of particles. Reactions on a character are delayed with InvokeLater, and the delayed
 * method looks at the character's state again, since he may have been hit or found a target
 * meanwhile. The car and the glass share Alex's target and state, so the order of their shots
 * matters. Bursts are copies of a template that are destroyed after a time.
 */
#include "game/world/BulletHitProps.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/BulletProp.h"
#include "game/world/Npc.h"
#include "game/world/NpcAnimatorParams.h"

namespace {

// A copy of `original` at `pos`, looking along `forward`, under `parent`.
engine::SceneObject& Burst(engine::World& world, const engine::SceneObject& original, const engine::Vector3& pos,
                           const engine::Vector3& forward, engine::Transform* parent) {
  // Callers pass the surface normal, so the burst faces away from what was hit.
  return world.Instantiate(original, pos, engine::LookRotation(forward), parent);
}

// Seconds until every particle of a one-shot effect has died: the longest emission plus its
// particles' lifetime. None when the effect loops or has no particles, and so has no end of its own.
std::optional<float> EffectLength(const engine::SceneObject& effect) {
  // Systems emitting for 2 and 1 seconds, with lifetimes of 1.5 and 3, end at 3.5 and 4, so the
  // result is 4.
  std::vector<engine::ParticleSystem*> systems;
  effect.GetComponentsInChildren(systems);
  if (systems.empty()) return std::nullopt;
  float length = 0.0f;
  for (const engine::ParticleSystem* system : systems) {
    // One looping system is enough to leave the whole effect without an end.
    if (system->loop) return std::nullopt;
    length = std::max(length, system->duration + system->startLifetime);
  }
  return length;
}

}  // namespace

// ---- Alex's car and glass -------------------------------------------------------------------------

void BulletHitAlexCar::OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) {
  BulletHit::OnHit(bullet, hitPoint, hitNormal);
  // The impact effect above comes with each hit; the alarm and the check are started by the first
  // alone.
  if (_hasBeenHit) return;
  _hasBeenHit = true;
  if (engine::AudioSource* alert = _alert.Get()) alert->Play();
  InvokeLater(kCheckIt, _checkDelayTime, [this] { CheckIt(); });
}

void BulletHitAlexCar::CheckIt() {
  Npc* alex = _Alex.Get();
  // These tests are made after the delay, against his state at that moment.
  if (alex == nullptr || alex->agentState == AgentState::HIT || alex->agentState == AgentState::CHECK) return;
  // With a target he is already past checking, for instance after a shot at the glass, and CHECK
  // would pull him back.
  if (alex->target) return;
  alex->agentState = AgentState::CHECK;
}

void BulletHitAlexCar::VisitFields(engine::FieldVisitor& v) {
  BulletHit::VisitFields(v);
  engine::VisitField(v, "_checkDelayTime", _checkDelayTime);
  engine::VisitField(v, "_alert", _alert);
  engine::VisitField(v, "_Alex", _Alex);
  engine::VisitField(v, "_hasBeenHit", _hasBeenHit);
}

void BulletHitAlexGlass::OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) {
  BulletHit::OnHit(bullet, hitPoint, hitNormal);
  // No flag guards this; once Dodge has given him a target, later calls return early.
  InvokeLater(kDodge, _dodgeDelayTime, [this] { Dodge(); });
}

void BulletHitAlexGlass::Dodge() {
  Npc* alex = _Alex.Get();
  // CHECK is not excluded: a shot at the glass takes him from checking the car to DUTY.
  if (alex == nullptr || alex->agentState == AgentState::HIT || alex->target) return;
  engine::SceneObject* player = GetWorld().FindWithTag("Player");
  // Set before the state, so that he enters DUTY with his target in place. Without a player the
  // target stays null and he still goes on DUTY.
  alex->target = player != nullptr ? player->GetComponent<Agent>() : nullptr;
  alex->agentState = AgentState::DUTY;
}

void BulletHitAlexGlass::VisitFields(engine::FieldVisitor& v) {
  BulletHit::VisitFields(v);
  engine::VisitField(v, "_dodgeDelayTime", _dodgeDelayTime);
  engine::VisitField(v, "_Alex", _Alex);
}

// ---- The bus's bomb and the boss's helicopter -------------------------------------------------------

void BulletHitBomb::OnHit(engine::SceneObject&, const engine::Vector3&, const engine::Vector3&) {
  if (_hasBeenHit) return;
  _hasBeenHit = true;
  // The same state that BadGuy sets on his bus, so either way the bus ends up HIT.
  if (Npc* bus = _bus.Get()) bus->agentState = AgentState::HIT;
}

void BulletHitBomb::VisitFields(engine::FieldVisitor& v) {
  BulletHit::VisitFields(v);
  engine::VisitField(v, "_bus", _bus);
  engine::VisitField(v, "_hasBeenHit", _hasBeenHit);
}

void BulletHitBossHelicopter::OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint,
                                    const engine::Vector3& hitNormal) {
  BulletHit::OnHit(bullet, hitPoint, hitNormal);
  const Npc* driver = _driver.Get();
  // No dodge is scheduled for a pilot already HIT; the impact effect has been shown by then.
  if (driver == nullptr || driver->agentState == AgentState::HIT) return;
  InvokeLater(kDriverDodge, _driverDodgeDelay, [this] { DriverDodge(); });
}

void BulletHitBossHelicopter::DriverDodge() {
  // A pilot shot in the meantime has nothing left to dodge.
  const Npc* driver = _driver.Get();
  // Triggers the animation and leaves his state alone.
  if (driver != nullptr && driver->agentState != AgentState::HIT) SetNpcTrigger(*driver, &AnimParamsNpc::dodgeParamID);
}

void BulletHitBossHelicopter::VisitFields(engine::FieldVisitor& v) {
  BulletHit::VisitFields(v);
  engine::VisitField(v, "_driver", _driver);
  engine::VisitField(v, "_driverDodgeDelay", _driverDodgeDelay);
}

// ---- The earth mound and the money bag ---------------------------------------------------------------

void BulletHitEarthMound::OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) {
  const BulletProp* prop = PropOf(bullet);
  // Other weapons leave the mound without any reaction, as the base's impact effect is not called
  // here.
  if (prop == nullptr || prop->weaponType != WeaponType::RPG) return;
  if (_explosionTemplate) {
    // Parented to the mound, so the burst moves and goes with it.
    engine::SceneObject& burst = Burst(GetWorld(), *_explosionTemplate, hitPoint, hitNormal, &GetTransform());
    // Every rocket on the mound makes one; a burst that has played out goes, so they do not pile up.
    if (const std::optional<float> length = EffectLength(burst)) GetWorld().Destroy(burst, *length);
  }
  // Looked up on each rocket, which replaces any source stored in the field before.
  _audioSource = GetSceneObject().GetComponentInParent<engine::AudioSource>();
  if (engine::AudioSource* audio = _audioSource.Get(); audio != nullptr && _explosionSound) {
    audio->PlayOneShot(_explosionSound);
  }
}

void BulletHitEarthMound::VisitFields(engine::FieldVisitor& v) {
  BulletHit::VisitFields(v);
  engine::VisitField(v, "_explosionTemplate", _explosionTemplate);
  engine::VisitField(v, "_explosionSound", _explosionSound);
  engine::VisitField(v, "_audioSource", _audioSource);
}

void BulletHitMoneyBag::OnHit(engine::SceneObject&, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) {
  if (engine::AudioSource* audio = _audioSource.Get(); audio != nullptr && _hitSound) audio->PlayOneShot(_hitSound);
  // The sound comes first, so a bag without a template is still heard.
  if (!_moneyAirTemplate) return;
  // The notes hang under the root object when there is one, otherwise they stand free in the
  // world.
  engine::SceneObject* root = rootObj.Get();
  engine::SceneObject& notes =
      Burst(GetWorld(), *_moneyAirTemplate, hitPoint, hitNormal, root != nullptr ? &root->GetTransform() : nullptr);
  // A fixed life, unlike the mound's burst, so a looping effect is removed as well.
  GetWorld().Destroy(notes, kMoneyAirLife);
}

void BulletHitMoneyBag::VisitFields(engine::FieldVisitor& v) {
  BulletHit::VisitFields(v);
  engine::VisitField(v, "_moneyAirTemplate", _moneyAirTemplate);
  engine::VisitField(v, "_audioSource", _audioSource);
  engine::VisitField(v, "_hitSound", _hitSound);
}
