#pragma once
// The switch of bullet time: whether it runs and which bullet it follows. The shot pipeline starts
// it from a chosen predicted hit, reports every bullet hit to it and stops it when the followed
// bullet's flight ends; cutscenes and stage-ending tasks stop it at once. (The cameras, the fake
// bullet and the slowed time of the show itself are built on this switch.)
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "framework/foundation/pattern/Singleton.h"

class BulletTime final : public Daruvex::Pattern::Singleton<BulletTime> {
 public:
  // No bullet time for predicted hits at this distance from the muzzle, or closer.
  float _minDistanceLimit = 70.0f;

  bool InBulletTime() const { return _inBulletTime; }
  // The bullet being followed; null when none.
  engine::Transform* FollowedBullet() const { return _bullet.Get(); }
  engine::SceneObject* TargetToHit() const { return _targetToHit.Get(); }
  const engine::Vector3& HitPoint() const { return _hitPoint; }

  // Nothing while bullet time runs, for a missing bullet or target, or for a hit point no farther
  // than _minDistanceLimit from the bullet.
  void StartBulletTime(engine::Transform* bullet, engine::SceneObject* targetToHit, const engine::Vector3& toHitPoint);
  // Acts only on the followed bullet.
  void OnTargetHit(engine::Transform* bullet, engine::SceneObject* targetHit, const engine::Vector3& hitPoint);
  // Ends bullet time at once.
  void StopBulletTime();
  // Ends it only when `bullet` is the followed one; null matches a followed bullet that is gone.
  void StopBulletTime(engine::Transform* bullet);

  void VisitFields(engine::FieldVisitor& v) override;
  void OnFirstFrame() override { _inBulletTime = false; }

 private:
  bool _inBulletTime = false;
  engine::Ref<engine::Transform> _bullet;
  engine::Ref<engine::SceneObject> _targetToHit;
  engine::Vector3 _oriBulletPos{0.0f};
  float _distanceExpected = 0.0f;
  engine::Vector3 _hitPoint{0.0f};
};
