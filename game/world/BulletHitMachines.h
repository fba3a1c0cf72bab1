#pragma once
// The hit reactions of the props that act on cars and on the elevator:
// - BulletHitHydrant: a shot hydrant sprays water, and every car within reach of it crashes
//   (which is how the player stops a car);
// - BulletHitOilTruck: the oil tanker's first hit blows up the tanker and the boss's car when they
//   are close; otherwise the tanker burns and slows until it stops;
// - BulletHitElevator: the elevator's glass marks where a bullet struck, lets through those that
//   meet one of its holes and rings off the others.
#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/world/BulletHit.h"

class Car;
class Elevator;

class BulletHitHydrant final : public engine::CopyableComponent<BulletHitHydrant, BulletHit> {
 public:
  static constexpr float kReach = 5.0f;  // cars this close to the hydrant are sprayed
  static constexpr int kMaxCarColliders = 32;

  engine::Ref<engine::SceneObject> _waterSpray;

  void OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) override;
  void VisitFields(engine::FieldVisitor& v) override;
};

class BulletHitOilTruck final : public engine::CopyableComponent<BulletHitOilTruck, BulletHit> {
 public:
  static constexpr const char* kFireAndSmoke = "FireAndSmoke";

  engine::Ref<Car> _oilTruck;
  engine::Ref<Car> _bossCar;
  float _explosionRange = 0.0f;  // the two blow up together this close (inclusive)
  engine::Ref<engine::Transform> _dirt;
  engine::Ref<engine::Transform> _explosion;
  engine::Ref<engine::Transform> _fire;
  engine::Ref<engine::Transform> _smoke;
  float _speedDownVal = 10.0f;  // how fast the burning tanker slows, units a second per second
  float _fireAndSmokeDelay = 1.0f;
  bool _hasBeenHit = false;

  void OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) override;
  void FireAndSmoke();
  // While the tanker burns: it slows down and, stopped, is done for.
  void OnFrame() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

class BulletHitElevator final : public engine::CopyableComponent<BulletHitElevator, BulletHit> {
 public:
  engine::Ref<Elevator> _elevator;
  engine::AssetRef<engine::AudioClip> _shotSoundAntiBullet;
  float _hitThroughDiff = 0.1f;  // a bullet this close to a hole passes (inclusive)

  void OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) override;
  bool CheckColliderThrough(Daruvex::Movement::Projectile& projectile, const engine::RayHit& hitInfo) override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  bool NearAHole(const engine::Vector3& point) const;
};
