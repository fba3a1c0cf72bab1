#pragma once
// The hit reactions tied to the stage roles:
// - BulletHitBadGuy: a bomber's hit boxes; the moment he is hit is when his mate's bomb timer starts;
// - BulletHitHostage: the hostage's hit boxes; a shot at her freezes her villain and opens his body
//   to bullets;
// - BulletHitBus: the bombers' bus; a hit either blows it up a little later or makes the second
//   bomber duck;
// - BulletHitHostageVillainRange: the zone around a villain; bullets striking it anger him.
#include "engine/core/Ref.h"
#include "game/world/BulletHitAgent.h"

class BadGuy;
class Villain;

class BulletHitBadGuy final : public engine::CopyableComponent<BulletHitBadGuy, BulletHitAgent> {
 public:
  void OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) override;
};

class BulletHitHostage final : public engine::CopyableComponent<BulletHitHostage, BulletHitAgent> {
 public:
  engine::Ref<Villain> _villain;

  void OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) override;
  void VisitFields(engine::FieldVisitor& v) override;
};

class BulletHitBus final : public engine::CopyableComponent<BulletHitBus, BulletHit> {
 public:
  static constexpr const char* kExplosion = "Explosion";

  engine::Ref<BadGuy> _badGuy1;  // named by the stage; takes no part
  engine::Ref<BadGuy> _badGuy2;
  bool _explosion = false;
  float _explosionDelay = 0.0f;

  void OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) override;
  void Explosion();
  void VisitFields(engine::FieldVisitor& v) override;
};

class BulletHitHostageVillainRange final
    : public engine::CopyableComponent<BulletHitHostageVillainRange, BulletHit> {
 public:
  engine::Ref<Villain> _villain;

  void OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) override;
  void VisitFields(engine::FieldVisitor& v) override;
};
