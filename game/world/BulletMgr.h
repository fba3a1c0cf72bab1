#pragma once
// Every bullet of a stage, the player's and the characters', is a pooled instance of the weapon
// asset's bullet template (a projectile, a Bullet, an audio source, a trail renderer). The manager
// owns the pools of bullets and cartridge cases, configures each projectile before it is fired and
// is the one listener of the projectiles' events: it starts bullet time on chosen predicted hits,
// hands hits to the hit reactions and takes spent bullets back, also those that stopped at a hit
// outside their cone.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/RayHit.h"
#include "framework/foundation/collection/SceneObjectPool.h"
#include "framework/foundation/pattern/Singleton.h"
#include "game/world/BulletProp.h"

namespace Daruvex::Movement {
class Projectile;
}

class BulletMgr final : public Daruvex::Pattern::Singleton<BulletMgr> {
 public:
  static constexpr int kPoolCapacity = 40;
  static constexpr float kPoolExpire = 300.0f;

  // ---- Designer fields ------------------------------------------------------------------------
  uint32_t bulletColliderLayerMask = 0;         // what bullets (and rockets) can hit
  uint32_t bulletColliderThroughLayerMask = 0;  // what bullets always pass through
  float playerBulletCheckInterval = 0.0f;       // 0 checks every frame
  float npcBulletCheckInterval = 0.5f;
  float shellLife = 1.0f;                       // seconds of level time a case stays

  // Takes a bullet from the pool, placed at bulletPos facing bulletDir, its projectile configured
  // and its Bullet given `bulletProp`; active and counted as flying. isNewInst tells whether the
  // pool had to make it. Null (reported) when there is no bullet to give.
  engine::SceneObject* CreateBullet(const engine::Vector3& bulletPos, const engine::Vector3& bulletDir,
                                    float muzzleSpeed, bool predictTrajectoryOnFire, float maxRange,
                                    float maxAngleOffsetOnHit, std::shared_ptr<BulletProp> bulletProp,
                                    bool& isNewInst);
  // Deactivates the bullet and returns it to the pool; null is ignored.
  void CollectBullet(engine::SceneObject* bullet);
  engine::SceneObject* CreateShell(const engine::Vector3& shellPos, const engine::Quaternion& shellRot,
                                   const engine::Vector3& force);
  void CollectShell(engine::SceneObject* shell);

  // ---- The projectiles' listeners -----------------------------------------------------------------
  // Adds the manager's listeners to a new bullet's projectile; it keeps them for its life.
  void Listen(Daruvex::Movement::Projectile& bullet);
  void OnPredictTargetHit(Daruvex::Movement::Projectile& bullet, engine::SceneObject& targetHit,
                          const engine::Vector3& hitPoint);
  void OnTargetHit(Daruvex::Movement::Projectile& bullet, const engine::RayHit& hitInfo, bool destroyBullet);
  void OnMaxRange(Daruvex::Movement::Projectile& bullet);
  // The flight stopped at a hit outside the cone: the same end as past the range.
  void OnExpire(Daruvex::Movement::Projectile& bullet);
  // The hit reaction's answer; false without one.
  bool CheckColliderThrough(Daruvex::Movement::Projectile& projectile, const engine::RayHit& hitInfo);

  // Bullets handed out and not yet collected.
  const std::vector<engine::Ref<engine::SceneObject>>& FlyingBullets() const { return _flyingBullets; }
  // Null before the first frame.
  const Daruvex::Collection::SceneObjectPool* BulletPool() const { return _pool.get(); }
  const Daruvex::Collection::SceneObjectPool* ShellPool() const { return _shellPool.get(); }

  void VisitFields(engine::FieldVisitor& v) override;
  void OnFirstFrame() override;

 private:
  std::unique_ptr<Daruvex::Collection::SceneObjectPool> _pool;
  std::unique_ptr<Daruvex::Collection::SceneObjectPool> _shellPool;
  std::vector<engine::Ref<engine::SceneObject>> _flyingBullets;
};
