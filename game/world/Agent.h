#pragma once
// Base of everything that acts or can be shot as a character: the player, the non-player
// characters, vehicles. It holds the agent's kind, state and pose and its weapon with the weapon's
// effects, and fires its bullets through the bullet manager.
//
// A shot, as the player and the characters' firing states make it: PlayShot, CreateBullet,
// CreateMuzzleFlash, CreateShell. Without weapon data the agent cannot fire: those calls are
// refused (CreateBullet says so in the log).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/world/BulletProp.h"
#include "game/world/GameEnums.h"

class AssetWeapon;
class WeaponData;
namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

class Agent : public engine::Component {
 public:
  // The name of the delayed call that hides the muzzle flash.
  static constexpr const char* kHideMuzzleFlash = "HideMuzzleFlash";

  ~Agent() override = 0;

  // ---- Designer fields ------------------------------------------------------------------------
  AgentType agentType = AgentType::NONE;  // set by the subclass before its first frame
  WeaponType weaponType = WeaponType::NONE;
  bool limitBulletCount = false;
  int remainBulletCount = 0;
  AgentState agentState = AgentState::DUTY;
  AgentPose agentPose = AgentPose::STAND;
  bool isDead = false;  // a hit killed it (an injury leaves it false)
  engine::Ref<engine::Transform> muzzlePeerNoSilencer;
  engine::Ref<engine::Transform> gunCapsule;  // where cartridge cases leave the gun
  bool useSilencer = false;
  engine::Ref<engine::SceneObject> silencer;  // shown only when useSilencer
  engine::Ref<engine::Transform> muzzlePeerSilencer;
  int rateOfShowBulletTimeOnHit = 0;  // percent chance that a predicted hit on it starts bullet time
  float shootAccuracyOffset = 0.0f;   // radius of the scatter around the target of its shots

  // ---- Found before the first frame: the weapon asset and this agent's entry (null when none) --
  AssetWeapon* assetWeapon = nullptr;
  WeaponData* weaponData = nullptr;

  // Level time at which the player began to dodge; 0 after leaving cover.
  float DodgeStartTimer() const { return _dodgeStartTimer; }
  void SetDodgeStartTimer(float time) { _dodgeStartTimer = time; }
  ::AttackStatus AttackStatus() const { return _attackStatus; }
  void SetAttackStatus(::AttackStatus status) { _attackStatus = status; }
  // Components of the agent's own object, found at creation.
  engine::Animator* Animator() const;
  engine::AudioSource* AudioSource() const;
  // muzzlePeerSilencer with a silencer, else muzzlePeerNoSilencer.
  engine::Transform* MuzzlePeer() const { return (useSilencer ? muzzlePeerSilencer : muzzlePeerNoSilencer).Get(); }
  engine::SceneObject* MuzzleFlash() const { return _muzzleFlash.Get(); }
  // The agent's one shot record, shared by every bullet it fires and refilled at each shot.
  const std::shared_ptr<BulletProp>& GetBulletProp() const { return _bulletProp; }

  // ---- Virtual steps ----------------------------------------------------------------------------
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  virtual void Aim() {}
  virtual void Shoot() {}
  virtual void Reload() {}
  virtual engine::Transform* GetMuzzlePeer() { return nullptr; }
  virtual engine::Transform* GetCapsule() { return nullptr; }

  // ---- A shot -----------------------------------------------------------------------------------
  // Fires one pooled bullet from bulletPos along bulletDir. The player passes (true, false, false),
  // the characters (false, true, true).
  void CreateBullet(bool predictTrajectory, bool playFlyingSound, bool showFlyingTrail, const engine::Vector3& bulletPos,
                    const engine::Vector3& bulletDir);
  // Shows the flash at the muzzle, turned by a random roll, for the weapon's muzzleFlashTime.
  void CreateMuzzleFlash();
  void HideMuzzleFlash();
  // Ejects a cartridge case at the capsule, pushed out to the gun's left.
  void CreateShell();
  // The weapon's shot sound, silenced or not, once.
  void PlayShot();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  Agent() = default;
  Agent(const Agent&) = default;

  engine::Ref<engine::SceneObject> _muzzleFlash;
  std::shared_ptr<BulletProp> _bulletProp = std::make_shared<BulletProp>();

 private:
  float _dodgeStartTimer = 0.0f;
  ::AttackStatus _attackStatus = ::AttackStatus::NONE;
  engine::Ref<engine::Animator> animator_;
  engine::Ref<engine::AudioSource> audioSource_;
};

inline Agent::~Agent() = default;
