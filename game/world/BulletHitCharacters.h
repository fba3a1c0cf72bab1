#pragma once
// The hit reactions of particular characters, each on the character's hit boxes:
// - BulletHitAgentSimple: the character is HIT, nothing more (no effect, sound or log);
// - BulletHitBossHelicopterDriver: the boss's pilot shows his blood and falls as a ragdoll;
// - BulletHitHostageVillain: the villain only reacts once released (CRASH), then with blood on the wall;
// - BulletHitJack: the character's reaction, then blood on his car.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/world/BulletHitAgent.h"

class BulletHitAgentSimple final : public engine::CopyableComponent<BulletHitAgentSimple, BulletHitAgent> {
 public:
  void OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) override;
};

class BulletHitBossHelicopterDriver final
    : public engine::CopyableComponent<BulletHitBossHelicopterDriver, BulletHitAgent> {
 public:
  engine::Ref<engine::SceneObject> _blood;

  void OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) override;
  void VisitFields(engine::FieldVisitor& v) override;
};

class BulletHitHostageVillain final : public engine::CopyableComponent<BulletHitHostageVillain, BulletHitAgent> {
 public:
  engine::Ref<engine::SceneObject> _wallBlood;

  void OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) override;
  void VisitFields(engine::FieldVisitor& v) override;
};

class BulletHitJack final : public engine::CopyableComponent<BulletHitJack, BulletHitAgent> {
 public:
  engine::Ref<engine::SceneObject> _carBlood;

  void OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) override;
  void VisitFields(engine::FieldVisitor& v) override;
};
