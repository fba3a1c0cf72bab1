/*
 * Turns an agent's weapon settings into shots: bullet, muzzle flash, cartridge case and sound.
 * OnFirstFrame looks up the weapon asset and this agent's entry in it and makes the one flash
 * object that is reused; the shot methods test weaponData and return without it. A non-null
 * weaponData set here also means a non-null assetWeapon, since the entry is looked up through the
 * asset. Bullets and cases go through BulletMgr, while the agent shows the flash itself and hides
 * it with a delayed call.
 */
#include "game/world/Agent.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/render/TrailRenderer.h"
#include "framework/motion/Projectile.h"
#include "game/flow/AssetDataMgr.h"
#include "game/flow/AssetWeapon.h"
#include "game/world/BulletMgr.h"

using Daruvex::Movement::Projectile;

engine::Animator* Agent::Animator() const { return animator_.Get(); }
engine::AudioSource* Agent::AudioSource() const { return audioSource_.Get(); }

void Agent::OnCreate() {
  animator_ = GetComponent<engine::Animator>();
  audioSource_ = GetComponent<engine::AudioSource>();
  // A copy of a live agent starts with a flash and a shot record of its own.
  _muzzleFlash.Reset();
  // The copy constructor copies the pointer, so a copied agent shares its source's record and the
  // count is at least 2; without a new one their shots would overwrite each other's data. An agent
  // not made by copying holds the only reference and keeps its record.
  if (_bulletProp.use_count() > 1) _bulletProp = std::make_shared<BulletProp>();
}

void Agent::OnFirstFrame() {
  const AssetDataMgr* data = AssetDataMgr::Instance();
  assetWeapon = data != nullptr ? data->GetAssetWeapon() : nullptr;
  if (assetWeapon == nullptr) {
    engine::Log::Error(Name() + ": no weapon asset in the data registry; the agent cannot fire", &GetSceneObject());
  }
  weaponData = assetWeapon != nullptr ? assetWeapon->Get(weaponType) : nullptr;
  // Without an entry no flash is made, and the silencer object keeps the state it had.
  if (weaponData == nullptr) return;
  const engine::Ref<engine::SceneObject>& flash =
      useSilencer ? weaponData->muzzleFlashSilenceTemplate : weaponData->muzzleFlashTemplate;
  if (engine::SceneObject* original = flash.Get()) {
    // Made without a parent, so it does not go with the agent's object by itself; OnDestroy
    // removes it.
    engine::SceneObject& instance = GetWorld().Instantiate(*original);
    instance.SetActive(false);
    _muzzleFlash = instance;
  }
  if (engine::SceneObject* s = silencer.Get()) s->SetActive(useSilencer);
}

void Agent::OnDestroy() {
  // The flash is the agent's own and goes with it.
  if (engine::SceneObject* flash = _muzzleFlash.Get()) GetWorld().Destroy(*flash);
}

void Agent::CreateBullet(bool predictTrajectory, bool playFlyingSound, bool showFlyingTrail,
                         const engine::Vector3& bulletPos, const engine::Vector3& bulletDir) {
  if (weaponData == nullptr) {
    engine::Log::Error(Name() + ": no weapon data for weapon type " + std::string(ToString(weaponType)) +
                           "; the shot is not fired",
                       &GetSceneObject());
    return;
  }
  BulletMgr* bulletMgr = BulletMgr::Instance();
  if (bulletMgr == nullptr) {
    engine::Log::Error(Name() + ": no bullet manager in the scene; the shot is not fired", &GetSceneObject());
    return;
  }
  _bulletProp->agentType = agentType;
  _bulletProp->power = weaponData->power;
  _bulletProp->weaponType = weaponData->weaponType;
  bool isNewInst = false;
  engine::SceneObject* bullet =
      bulletMgr->CreateBullet(bulletPos, bulletDir, weaponData->speed, predictTrajectory, weaponData->range,
                              assetWeapon->maxAngleOffsetOnHit, _bulletProp, isNewInst);
  if (bullet == nullptr) return;
  // Set at each shot, on or off: a pooled bullet may still have the settings of another shooter.
  if (auto* audio = bullet->GetComponent<engine::AudioSource>()) audio->SetEnabled(playFlyingSound);
  if (auto* trail = bullet->GetComponent<engine::TrailRenderer>()) trail->SetEnabled(showFlyingTrail);
  auto* projectile = bullet->GetComponent<Projectile>();
  if (projectile == nullptr) return;  // reported by the manager
  // A Ref instead of the bare pointer, because the callback may run after the manager is gone; the
  // answer is then false.
  const engine::Ref<BulletMgr> mgr(bulletMgr);
  projectile->checkColliderThrough = [mgr](Projectile& p, const engine::RayHit& hit) {
    BulletMgr* m = mgr.Get();
    return m != nullptr && m->CheckColliderThrough(p, hit);
  };
  // A pooled bullet keeps its listeners for life: attach them to a new instance only.
  if (isNewInst) bulletMgr->Listen(*projectile);
  // Comes last, so that the bullet starts with its sound, trail, callback and listeners in place.
  projectile->Fire();
}

void Agent::CreateMuzzleFlash() {
  engine::SceneObject* flash = _muzzleFlash.Get();
  if (weaponData == nullptr || flash == nullptr) return;
  engine::Transform* peer = GetMuzzlePeer();
  if (peer == nullptr) return;
  // The roll is multiplied on the right below, so it turns about the muzzle's own forward axis and
  // leaves the firing direction as it is.
  const float roll = static_cast<float>(engine::Random::Shared().Range(0, 360));
  flash->GetTransform().SetPositionAndRotation(peer->Position(),
                                                peer->Rotation() * engine::AngleAxis(roll, engine::Vec3::forward));
  // A hide still pending from the shot before would cut this flash short: with a flash time of 0.1
  // seconds and shots 0.06 apart, it would come after 0.04 seconds.
  CancelInvoke(kHideMuzzleFlash);
  flash->SetActive(true);
  InvokeLater(kHideMuzzleFlash, weaponData->muzzleFlashTime, [this] { HideMuzzleFlash(); });
}

void Agent::HideMuzzleFlash() {
  if (engine::SceneObject* flash = _muzzleFlash.Get()) flash->SetActive(false);
}

void Agent::CreateShell() {
  if (weaponData == nullptr || assetWeapon->shellTemplate.Get() == nullptr) return;
  engine::Transform* capsule = GetCapsule();
  BulletMgr* bulletMgr = BulletMgr::Instance();
  if (capsule == nullptr || bulletMgr == nullptr) return;
  engine::Random& random = engine::Random::Shared();
  const engine::Quaternion rotation = random.RotationUniform();
  // The random part, at least 1, varies the push from case to case; -Right() below is the
  // capsule's left.
  const float push = weaponData->shellForce + static_cast<float>(random.Range(1, 50));
  bulletMgr->CreateShell(capsule->Position(), rotation, -capsule->Right() * push);
}

void Agent::PlayShot() {
  engine::AudioSource* audio = AudioSource();
  if (weaponData == nullptr || audio == nullptr) return;
  audio->PlayOneShot(useSilencer ? weaponData->shootSoundSilencer : weaponData->shootSound);
}

// The weapon asset and entry are left out; OnFirstFrame finds them again.
void Agent::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "agentType", agentType);
  engine::VisitField(v, "weaponType", weaponType);
  engine::VisitField(v, "limitBulletCount", limitBulletCount);
  engine::VisitField(v, "remainBulletCount", remainBulletCount);
  engine::VisitField(v, "agentState", agentState);
  engine::VisitField(v, "agentPose", agentPose);
  engine::VisitField(v, "isDead", isDead);
  engine::VisitField(v, "muzzlePeerNoSilencer", muzzlePeerNoSilencer);
  engine::VisitField(v, "gunCapsule", gunCapsule);
  engine::VisitField(v, "useSilencer", useSilencer);
  engine::VisitField(v, "silencer", silencer);
  engine::VisitField(v, "muzzlePeerSilencer", muzzlePeerSilencer);
  engine::VisitField(v, "rateOfShowBulletTimeOnHit", rateOfShowBulletTimeOnHit);
  engine::VisitField(v, "shootAccuracyOffset", shootAccuracyOffset);
}
