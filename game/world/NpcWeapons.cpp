// The character's own weapons beside its gun: the rocket (not pooled, and never shown in bullet
// time) and the smoke grenade.
#include <memory>

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "framework/motion/Projectile.h"
#include "game/flow/AssetWeapon.h"
#include "game/world/Bullet.h"
#include "game/world/BulletHit.h"
#include "game/world/BulletMgr.h"
#include "game/world/Npc.h"
#include "game/world/ShotLog.h"

using Daruvex::Movement::Projectile;

void Npc::ShootRocket() {
  engine::SceneObject* launcher = fakeRocket.Get();
  engine::SceneObject* original =
      assetWeapon != nullptr ? assetWeapon->rocketTemplate.Get() : nullptr;
  const Agent* aimedAt = target.Get();
  // Everything is checked before anything changes, so a refused shot leaves the launcher's rocket
  // as it was and creates no object.
  if (weaponData == nullptr || original == nullptr || launcher == nullptr || aimedAt == nullptr) {
    engine::Log::Error(Name() + ": a rocket needs weapon data, the rocket template, the fake rocket and a target; "
                                "none is fired",
                       &GetSceneObject());
    return;
  }
  launcher->SetActive(false);

  engine::SceneObject& rocket = GetWorld().Instantiate(*original);
  const engine::Vector3 from = launcher->GetTransform().Position();
  // The aim point is the target's position plus a random offset within a sphere of radius
  // shootAccuracyOffset: with 0.5 it lies at most 0.5 from that position, with 0 exactly on it.
  const engine::Vector3 aim =
      aimedAt->GetTransform().Position() + engine::Random::Shared().InsideUnitSphere() * shootAccuracyOffset;
  rocket.GetTransform().SetPositionAndRotation(from, engine::LookRotation(aim - from));
  if (auto* audio = rocket.GetComponent<engine::AudioSource>()) audio->SetEnabled(true);
  if (auto* trail = rocket.GetComponent<engine::TrailRenderer>()) trail->SetEnabled(true);
  if (auto* body = rocket.GetComponent<engine::RigidBody>()) body->SetIsKinematic(false);
  if (auto* bullet = rocket.GetComponent<Bullet>()) {
    // Each rocket gets its own data with the values copied in, so a weapon change during the
    // flight does not alter its power or type.
    auto prop = std::make_shared<BulletProp>();
    prop->agentType = agentType;
    prop->power = weaponData->power;
    prop->weaponType = weaponData->weaponType;
    bullet->bulletProp = std::move(prop);
  }
  auto* projectile = rocket.GetComponent<Projectile>();
  if (projectile == nullptr) {
    engine::Log::Error(Name() + ": the rocket template has no projectile", &GetSceneObject());
    // The copy is in the world by now, so it has to be removed before giving up.
    GetWorld().Destroy(rocket);
    return;
  }
  projectile->maxRange = weaponData->range;
  projectile->muzzleSpeed = weaponData->speed;
  projectile->maxAngleOffsetOnHit = assetWeapon->maxAngleOffsetOnHit;
  // Without a bullet manager the mask and the pass-through test stay as the template has them. If
  // the manager goes away during the flight, the test answers false.
  if (BulletMgr* bullets = BulletMgr::Instance()) {
    projectile->colliderLayerMask = bullets->bulletColliderLayerMask;
    const engine::Ref<BulletMgr> mgr(bullets);
    projectile->checkColliderThrough = [mgr](Projectile& p, const engine::RayHit& hit) {
      BulletMgr* m = mgr.Get();
      return m != nullptr && m->CheckColliderThrough(p, hit);
    };
  }
  // The rocket can outlive its shooter, so the listeners hold a Ref. Once the character is gone
  // they destroy the rocket themselves, and a hit then causes no reaction.
  const engine::Ref<Npc> self(this);
  projectile->onTargetHit.AddListener([self](Projectile& p, const engine::RayHit& hit, bool destroyBullet) {
    if (Npc* npc = self.Get()) {
      npc->OnTargetHitRocket(p, hit, destroyBullet);
    } else {
      p.GetWorld().Destroy(p.GetSceneObject());
    }
  });
  projectile->onMaxRange.AddListener([self](Projectile& p) {
    if (Npc* npc = self.Get()) {
      npc->OnMaxRangeRocket(p);
    } else {
      p.GetWorld().Destroy(p.GetSceneObject());
    }
  });
  // A rocket stopped outside its cone would otherwise lie where it stopped for the rest of the stage.
  projectile->onExpire.AddListener([](Projectile& p) { p.GetWorld().Destroy(p.GetSceneObject()); });
  // Range, speed, mask and listeners are all in place before the projectile is enabled and fired,
  // so even an immediate hit finds its listener.
  projectile->SetEnabled(true);
  projectile->Fire();
}

void Npc::OnTargetHitRocket(Projectile& projectile, const engine::RayHit& hit, bool) {
  engine::SceneObject& rocket = projectile.GetSceneObject();
  if (engine::Collider* collider = hit.GetCollider()) {
    engine::SceneObject& hitObject = collider->GetSceneObject();
    engine::Log::Info(ShotLine("", projectile, " hit ", hitObject, hit.point));
    // The reaction receives the rocket object itself, so it runs before the rocket is switched off
    // and destroyed below.
    if (auto* reaction = hitObject.GetComponent<BulletHit>()) reaction->OnHit(rocket, hit.point, hit.normal);
  }
  // A rocket ends at its first hit, passed through or not.
  rocket.SetActive(false);
  GetWorld().Destroy(rocket);
}

void Npc::OnMaxRangeRocket(Projectile& projectile) { GetWorld().Destroy(projectile.GetSceneObject()); }

engine::Routine Npc::SmokeGrenade(int throwIdx, float delay, float smokeDelay) {
  co_await engine::WaitSeconds{delay};
  // The weapon asset is read after the delay, so the one held at that moment supplies the grenade.
  engine::SceneObject* original = assetWeapon != nullptr ? assetWeapon->smokeGrenadeTemplate.Get() : nullptr;
  if (original == nullptr) {
    engine::Log::Error(Name() + ": no smoke-grenade template in the weapon asset; nothing is thrown", &GetSceneObject());
    co_return;
  }
  engine::SceneObject& grenade = GetWorld().Instantiate(*original);
  // Throw checked the index before the delay; the upper bound is tested again because the list is
  // public and may have shrunk since. Without a flight or a clip player the grenade still appears
  // and smokes.
  if (auto* clips = grenade.GetComponent<engine::ClipPlayer>();
      clips != nullptr && throwIdx < static_cast<int>(_smokeGrenadeAnimations.size())) {
    const engine::MotionClip& flight = _smokeGrenadeAnimations[static_cast<std::size_t>(throwIdx)];
    // The player gets its own copy of the clip, so it does not depend on the list staying
    // unchanged.
    clips->AddClip(std::make_shared<const engine::MotionClip>(flight), flight.name);
    clips->Play(flight.name);
  }
  // The grenade may be destroyed during the wait, so a Ref is kept across it and looked up again.
  // With the default delays the smoke starts 1.2 + 1.0 = 2.2 seconds after the throw.
  const engine::Ref<engine::SceneObject> thrown(&grenade);
  co_await engine::WaitSeconds{smokeDelay};
  engine::SceneObject* smoke = thrown.Get();
  if (smoke == nullptr) co_return;
  if (auto* particles = smoke->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
}
