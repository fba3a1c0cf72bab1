/*
 * Runs the round trip of a bullet: CreateBullet takes it from the pool, sets it up, activates it
 * and lists it as flying; the projectile's events come back through the listeners added by Listen;
 * CollectBullet deactivates it, strikes it off the list and returns it. On a hit the struck
 * object's reaction comes first, then bullet time, then the collection. Cartridge cases take a
 * shorter trip through a pool of their own.
 */
#include "game/world/BulletMgr.h"

#include <algorithm>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidBody.h"
#include "framework/motion/Projectile.h"
#include "game/flow/AssetDataMgr.h"
#include "game/flow/AssetWeapon.h"
#include "game/world/Agent.h"
#include "game/world/Bullet.h"
#include "game/world/BulletHit.h"
#include "game/world/BulletTime.h"
#include "game/world/Shell.h"
#include "game/world/ShotLog.h"

using Daruvex::Collection::SceneObjectPool;
using Daruvex::Movement::Projectile;

void BulletMgr::OnFirstFrame() {
  const AssetDataMgr* data = AssetDataMgr::Instance();
  const AssetWeapon* weapons = data != nullptr ? data->GetAssetWeapon() : nullptr;
  // Without the weapon asset both pools stay null, and CreateBullet and CreateShell then return
  // null.
  if (weapons == nullptr) {
    engine::Log::Error("BulletMgr: no weapon asset in the data registry; no bullets or cases can be made", &GetSceneObject());
    return;
  }
  _pool = std::make_unique<SceneObjectPool>(kPoolCapacity, weapons->bulletTemplate.Get(), kPoolExpire);
  _shellPool = std::make_unique<SceneObjectPool>(kPoolCapacity, weapons->shellTemplate.Get(), kPoolExpire);
  _flyingBullets.reserve(2 * kPoolCapacity);
}

engine::SceneObject* BulletMgr::CreateBullet(const engine::Vector3& bulletPos, const engine::Vector3& bulletDir,
                                             float muzzleSpeed, bool predictTrajectoryOnFire, float maxRange,
                                             float maxAngleOffsetOnHit, std::shared_ptr<BulletProp> bulletProp,
                                             bool& isNewInst) {
  isNewInst = false;
  engine::SceneObject* bullet = _pool != nullptr ? _pool->Get(isNewInst) : nullptr;
  if (bullet == nullptr) {
    engine::Log::Error("BulletMgr: no bullet to fire (the bullet template is missing)", &GetSceneObject());
    return nullptr;
  }
  auto* projectile = bullet->GetComponent<Projectile>();
  if (projectile == nullptr) {
    engine::Log::Error("BulletMgr: the bullet template has no projectile; the shot is not fired", &GetSceneObject());
    // The bullet goes straight back here, as it is not yet listed in _flyingBullets and the caller
    // gets only null.
    _pool->Collect(bullet);
    return nullptr;
  }
  // A reused bullet may still hold the last shot's settings, so they are all written anew, and
  // before SetActive, so that it does not start out with old values.
  bullet->GetTransform().SetPositionAndRotation(bulletPos, engine::LookRotation(bulletDir));
  projectile->predictTrajectoryOnFire = predictTrajectoryOnFire;
  projectile->maxRange = maxRange;
  projectile->muzzleSpeed = muzzleSpeed;
  projectile->maxAngleOffsetOnHit = maxAngleOffsetOnHit;
  projectile->colliderLayerMask = bulletColliderLayerMask;
  projectile->colliderThroughLayerMask = bulletColliderThroughLayerMask;
  // Worked out before bulletProp is moved into the Bullet below, which leaves the parameter empty.
  const bool byPlayer = bulletProp != nullptr && bulletProp->agentType == AgentType::PLAYER;
  projectile->checkInterval = byPlayer ? playerBulletCheckInterval : npcBulletCheckInterval;
  if (auto* b = bullet->GetComponent<Bullet>()) b->bulletProp = std::move(bulletProp);
  bullet->SetActive(true);
  _flyingBullets.emplace_back(bullet);
  return bullet;
}

void BulletMgr::CollectBullet(engine::SceneObject* bullet) {
  if (bullet == nullptr) return;
  bullet->SetActive(false);
  const engine::Ref<engine::SceneObject> ref(bullet);
  // Drops the bullet from the list wherever it stands; one that is not listed changes nothing.
  std::erase(_flyingBullets, ref);
  if (_pool != nullptr) _pool->Collect(bullet);
}

engine::SceneObject* BulletMgr::CreateShell(const engine::Vector3& shellPos, const engine::Quaternion& shellRot,
                                            const engine::Vector3& force) {
  engine::SceneObject* shell = _shellPool != nullptr ? _shellPool->Get() : nullptr;
  if (shell == nullptr) return nullptr;  // the pool reported the missing template
  shell->GetTransform().SetPositionAndRotation(shellPos, shellRot);
  shell->SetActive(true);
  if (auto* body = shell->GetComponent<engine::RigidBody>()) body->AddForce(force, engine::ForceMode::FORCE);
  // A point in time, not a duration: a case made at 12.5 s with a shellLife of 1 gets 13.5.
  if (auto* s = shell->GetComponent<Shell>()) s->expireTimer = engine::Time::TimeSinceSceneLoad() + shellLife;
  return shell;
}

void BulletMgr::CollectShell(engine::SceneObject* shell) {
  if (shell == nullptr) return;
  shell->SetActive(false);
  if (_shellPool != nullptr) _shellPool->Collect(shell);
}

void BulletMgr::Listen(Projectile& bullet) {
  // Should a projectile outlive the manager, its listeners find this Ref empty and do nothing,
  // instead of calling through a dead pointer.
  const engine::Ref<BulletMgr> self(this);
  bullet.onPredictTargetHit.AddListener([self](Projectile& p, engine::SceneObject& target, const engine::Vector3& at) {
    if (BulletMgr* m = self.Get()) m->OnPredictTargetHit(p, target, at);
  });
  bullet.onTargetHit.AddListener([self](Projectile& p, const engine::RayHit& hit, bool destroyBullet) {
    if (BulletMgr* m = self.Get()) m->OnTargetHit(p, hit, destroyBullet);
  });
  bullet.onMaxRange.AddListener([self](Projectile& p) {
    if (BulletMgr* m = self.Get()) m->OnMaxRange(p);
  });
  bullet.onExpire.AddListener([self](Projectile& p) {
    if (BulletMgr* m = self.Get()) m->OnExpire(p);
  });
}

void BulletMgr::OnPredictTargetHit(Projectile& bullet, engine::SceneObject& targetHit, const engine::Vector3& hitPoint) {
  engine::Log::Info(ShotLine("PREDICT: ", bullet, " will hit ", targetHit, hitPoint));
  // The reaction sits on the part that will be struck, the Agent on its root; scenery without
  // either, or an agent already down, starts no bullet time.
  const BulletHit* reaction = targetHit.GetComponent<BulletHit>();
  engine::SceneObject* root = reaction != nullptr ? reaction->rootObj.Get() : nullptr;
  if (root == nullptr) return;
  const Agent* agent = root->GetComponent<Agent>();
  if (agent == nullptr || agent->agentState == AgentState::HIT) return;
  // The rate works as a percentage: at 30, a roll of 29 goes on and a roll of 30 stops here; at 0
  // no roll gets through.
  if (engine::Random::Shared().Range(0, 100) >= agent->rateOfShowBulletTimeOnHit) return;
  if (BulletTime* bulletTime = BulletTime::Instance()) {
    bulletTime->StartBulletTime(&bullet.GetTransform(), &targetHit, hitPoint);
  }
}

void BulletMgr::OnTargetHit(Projectile& bullet, const engine::RayHit& hitInfo, bool destroyBullet) {
  engine::Collider* collider = hitInfo.GetCollider();
  if (collider != nullptr) {
    // Held as a Ref because OnHit below may destroy the object; the test before bullet time then
    // sees it empty rather than using a dangling pointer.
    const engine::Ref<engine::SceneObject> hitObject(&collider->GetSceneObject());
    const auto* b = bullet.GetComponent<Bullet>();
    if (b != nullptr && b->bulletProp != nullptr && b->bulletProp->agentType == AgentType::PLAYER) {
      engine::Log::Info(ShotLine("", bullet, " hit ", *hitObject, hitInfo.point));
    }
    if (auto* reaction = hitObject->GetComponent<BulletHit>()) {
      reaction->OnHit(bullet.GetSceneObject(), hitInfo.point, hitInfo.normal);
    }
    // The reaction may have removed what it was on.
    if (BulletTime* bulletTime = BulletTime::Instance(); bulletTime != nullptr && hitObject) {
      bulletTime->OnTargetHit(&bullet.GetTransform(), hitObject.Get(), hitInfo.point);
    }
  }
  // Comes last, since the reaction and bullet time still read the bullet's position and
  // components. When destroyBullet is false the bullet stays active and listed, and may hit again.
  if (destroyBullet) CollectBullet(&bullet.GetSceneObject());
}

void BulletMgr::OnMaxRange(Projectile& bullet) {
  // Must precede the collection: stopping takes the camera off the bullet it rides and shows its
  // hidden mesh again. A bullet other than the followed one leaves bullet time running.
  if (BulletTime* bulletTime = BulletTime::Instance()) bulletTime->StopBulletTime(&bullet.GetTransform());
  CollectBullet(&bullet.GetSceneObject());
}

void BulletMgr::OnExpire(Projectile& bullet) { OnMaxRange(bullet); }

bool BulletMgr::CheckColliderThrough(Projectile& projectile, const engine::RayHit& hitInfo) {
  engine::Collider* collider = hitInfo.GetCollider();
  BulletHit* reaction = collider != nullptr ? collider->GetComponent<BulletHit>() : nullptr;
  return reaction != nullptr && reaction->CheckColliderThrough(projectile, hitInfo);
}

// The masks go through VisitLayerMask, the plain numbers through VisitField; the pools and the
// list of flying bullets are run-time state and are not visited.
void BulletMgr::VisitFields(engine::FieldVisitor& v) {
  v.VisitLayerMask("bulletColliderLayerMask", bulletColliderLayerMask);
  v.VisitLayerMask("bulletColliderThroughLayerMask", bulletColliderThroughLayerMask);
  engine::VisitField(v, "playerBulletCheckInterval", playerBulletCheckInterval);
  engine::VisitField(v, "npcBulletCheckInterval", npcBulletCheckInterval);
  engine::VisitField(v, "shellLife", shellLife);
}
