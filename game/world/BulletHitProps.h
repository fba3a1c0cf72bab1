#pragma once
// The hit reactions of stage props:
// - BulletHitAlexCar: Alex's car; its first hit sounds the alarm and, a little later, sends Alex to
//   check on it unless he has found a target meanwhile;
// - BulletHitAlexGlass: the glass beside Alex; every hit makes him, a little later, turn on the
//   player unless he is hit or busy with a target;
// - BulletHitBomb: the bus's bomb; its first hit blows up the bus;
// - BulletHitBossHelicopter: the boss's helicopter; a hit while the pilot lives makes him dodge;
// - BulletHitEarthMound: a mound that only a rocket blows up;
// - BulletHitMoneyBag: a bag that bursts into a cloud of notes at every hit.
// The delayed steps are named calls on the reaction, in game time.
#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/world/BulletHit.h"

class Npc;

class BulletHitAlexCar final : public engine::CopyableComponent<BulletHitAlexCar, BulletHit> {
 public:
  static constexpr const char* kCheckIt = "CheckIt";

  float _checkDelayTime = 0.0f;
  engine::Ref<engine::AudioSource> _alert;
  engine::Ref<Npc> _Alex;
  bool _hasBeenHit = false;

  void OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) override;
  void CheckIt();
  void VisitFields(engine::FieldVisitor& v) override;
};

class BulletHitAlexGlass final : public engine::CopyableComponent<BulletHitAlexGlass, BulletHit> {
 public:
  static constexpr const char* kDodge = "Dodge";

  float _dodgeDelayTime = 0.0f;
  engine::Ref<Npc> _Alex;

  void OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) override;
  void Dodge();
  void VisitFields(engine::FieldVisitor& v) override;
};

class BulletHitBomb final : public engine::CopyableComponent<BulletHitBomb, BulletHit> {
 public:
  engine::Ref<Npc> _bus;
  bool _hasBeenHit = false;

  void OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) override;
  void VisitFields(engine::FieldVisitor& v) override;
};

class BulletHitBossHelicopter final : public engine::CopyableComponent<BulletHitBossHelicopter, BulletHit> {
 public:
  static constexpr const char* kDriverDodge = "DriverDodge";

  engine::Ref<Npc> _driver;
  float _driverDodgeDelay = 0.0f;

  void OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) override;
  void DriverDodge();
  void VisitFields(engine::FieldVisitor& v) override;
};

class BulletHitEarthMound final : public engine::CopyableComponent<BulletHitEarthMound, BulletHit> {
 public:
  engine::Ref<engine::SceneObject> _explosionTemplate;
  engine::AssetRef<engine::AudioClip> _explosionSound;
  engine::Ref<engine::AudioSource> _audioSource;

  void OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) override;
  void VisitFields(engine::FieldVisitor& v) override;
};

class BulletHitMoneyBag final : public engine::CopyableComponent<BulletHitMoneyBag, BulletHit> {
 public:
  static constexpr float kMoneyAirLife = 2.0f;  // seconds a burst of notes lasts

  engine::Ref<engine::SceneObject> _moneyAirTemplate;
  engine::Ref<engine::AudioSource> _audioSource;
  engine::AssetRef<engine::AudioClip> _hitSound;

  void OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) override;
  void VisitFields(engine::FieldVisitor& v) override;
};
