#include "game/world/BulletTime.h"

#include <fmt/format.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/ScalarMath.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/MeshRenderer.h"
#include "framework/foundation/utilities/TimeTools.h"
#include "game/flow/AssetWeapon.h"
#include "game/flow/UIFacadeComponent.h"
#include "game/flow/messages/UIMessages.h"
#include "game/world/Agent.h"
#include "game/world/BulletTimePlayer.h"

using Daruvex::Utilities::TimeTools;

namespace {

const int kShootHash = engine::AnimatorHash("Shoot");
const int kAgentPoseHash = engine::AnimatorHash("AgentPose");
const int kVerticalAngleHash = engine::AnimatorHash("VerticalAngleToTarget");

template <class Msg>
void Send() {
  if (UIFacadeComponent* ui = UIFacadeComponent::Instance()) ui->SendMsg(Msg::pool.Get());
}

std::string NameOf(const engine::SceneObject* o) { return o != nullptr ? o->Name() : std::string("null"); }

}  // namespace

void Player3rdData::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "player3rd", player3rd);
  engine::VisitField(v, "silencer", silencer);
  engine::VisitField(v, "animator", animator);
  engine::VisitField(v, "muzzlePeerSilencer", muzzlePeerSilencer);
  engine::VisitField(v, "muzzlePeerNoSilencer", muzzlePeerNoSilencer);
  engine::VisitField(v, "capsule", capsule);
  engine::VisitField(v, "fakeBulletCam", fakeBulletCam);
  engine::VisitField(v, "aimVerticalAngle", aimVerticalAngle);
}

void BulletTime::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "_minDistanceLimit", _minDistanceLimit);
  engine::VisitField(v, "_maxDistanceDiffAllowed", _maxDistanceDiffAllowed);
  engine::VisitField(v, "_timeScaleBullet", _timeScaleBullet);
  engine::VisitField(v, "_timeScaleOnTargetHit", _timeScaleOnTargetHit);
  engine::VisitField(v, "_timeOfTimeScaleOnTargetHit", _timeOfTimeScaleOnTargetHit);
  engine::VisitField(v, "_fakeBulletDisplayTime", _fakeBulletDisplayTime);
  engine::VisitField(v, "_timeScaleCurveFakeBullet", _timeScaleCurveFakeBullet);
  engine::VisitField(v, "_fakeBulletMaxSpeed", _fakeBulletMaxSpeed);
  engine::VisitField(v, "player3rd", player3rd);
}

void BulletTime::OnCreate() {
  Singleton::OnCreate();
  _bulletTimeCamera = GetComponent<engine::Camera>();
  if (!_bulletTimeCamera) {
    engine::Log::Warning("BulletTime: no camera on its object; bullet time runs without its view", this);
  }
  _motionBlur = GetComponent<engine::MotionBlurEffect>();
  SetMotionBlur(false);
  FindPlayer();
}

void BulletTime::OnFirstFrame() {
  _inBulletTime = false;
  engine::Animator* animator = player3rd.animator.Get();
  const Agent* player = FindPlayer();
  if (player3rd.silencer && animator != nullptr && player != nullptr) {
    player3rd.silencer->SetActive(player->useSilencer);
    // The model's pose as a plain number, unlike the characters' halved one.
    animator->SetFloat(kAgentPoseHash, static_cast<float>(player->agentPose));
    animator->SetFloat(kVerticalAngleHash, player3rd.aimVerticalAngle);
  }
}

Agent* BulletTime::FindPlayer() {
  if (!_player) {
    engine::SceneObject* o = GetWorld().FindWithTag(kPlayerTag);
    _player = o != nullptr ? o->GetComponent<Agent>() : nullptr;
  }
  return _player.Get();
}

// ---- Start ----------------------------------------------------------------------------------------

void BulletTime::StartBulletTime(engine::Transform* bullet, engine::SceneObject* targetToHit,
                                 const engine::Vector3& toHitPoint) {
  if (_inBulletTime || bullet == nullptr || targetToHit == nullptr) return;
  _oriBulletPos = bullet->Position();
  _distanceExpected = glm::distance(_oriBulletPos, toHitPoint);
  if (_distanceExpected <= _minDistanceLimit) return;

  _inBulletTime = true;
  _showingHit = false;
  _bullet = bullet;
  _targetToHit = targetToHit;
  if (auto* viewer = dynamic_cast<BulletTimePlayer*>(FindPlayer())) viewer->OnBeginBulletTime();
  SetCameraEnabled(true);
  CreateFakeBullet();
  if (engine::Animator* animator = player3rd.animator.Get()) animator->SetTrigger(kShootHash);
  Send<MsgBeginBulletTime>();
}

void BulletTime::CreateFakeBullet() {
  const Agent* player = FindPlayer();
  if (!_fakeBullet) {
    const AssetWeapon* weapons = player != nullptr ? player->assetWeapon : nullptr;
    const engine::SceneObject* bulletTemplate = weapons != nullptr ? weapons->bulletTemplate.Get() : nullptr;
    if (bulletTemplate != nullptr) {
      engine::SceneObject& fake = GetWorld().Instantiate(*bulletTemplate);
      fake.SetName("FakeBullet");
      if (auto* body = fake.GetComponent<engine::RigidBody>()) body->SetUseGravity(false);
      fake.SetActive(false);
      _fakeBullet = &fake;
    } else {
      engine::Log::Warning("BulletTime: the player's weapon asset has no bullet template; no decoy is shown", this);
    }
  }
  if (engine::SceneObject* fake = _fakeBullet.Get()) {
    fake->SetActive(true);
    if (const engine::Transform* muzzle = player3rd.MuzzlePeer(player != nullptr && player->useSilencer)) {
      fake->GetTransform().SetPositionAndRotation(muzzle->Position(), muzzle->Rotation());
    }
  }

  // The real bullet flies on unseen until the camera rides it.
  engine::Renderer* mesh = _bullet->GetComponentInChildren<engine::MeshRenderer>();
  if (mesh != nullptr) mesh->SetEnabled(false);
  _hiddenBulletMesh = mesh;

  // The camera watches the model from a fixed pose; it does not follow the decoy.
  if (engine::Camera* camera = _bulletTimeCamera.Get()) camera->fieldOfView = kFakeBulletFieldOfView;
  if (const engine::Transform* pose = player3rd.fakeBulletCam.Get()) {
    GetTransform().SetParent(nullptr);
    GetTransform().SetPositionAndRotation(pose->Position(), pose->Rotation());
  }
  _fakeBulletElapsedTime = 0.0f;
  _fakeBulletSpeed = 0.0f;
  _inFakePhase = true;
  ChangeTimeScale(_timeScaleCurveFakeBullet.Evaluate(0.0f));
}

// ---- Every frame ------------------------------------------------------------------------------------

void BulletTime::OnFrame() {
  if (_inBulletTime && _inFakePhase) StepFakeBullet();
}

// Late in the frame, once the bullets have looked for this frame's hits: a fast bullet can move
// well past its target in one frame before its own hit check finds it.
void BulletTime::OnLateFrame() {
  if (!_inBulletTime || _showingHit) return;  // a shot that has hit cannot miss any more
  engine::Transform* bullet = _bullet.Get();
  if (bullet == nullptr) {
    // The followed bullet is gone without an end of its flight: nothing is left to show.
    StopBulletTime();
    return;
  }
  if (bullet->GetSceneObject().ActiveInHierarchy() &&
      glm::distance(bullet->Position(), _oriBulletPos) > _distanceExpected + _maxDistanceDiffAllowed) {
    StopBulletTime(bullet);
  }
}

void BulletTime::StepFakeBullet() {
  const float t = _fakeBulletDisplayTime > 0.0f ? _fakeBulletElapsedTime / _fakeBulletDisplayTime : 1.0f;
  if (t < 1.0f) {
    ChangeTimeScale(_timeScaleCurveFakeBullet.Evaluate(t));
    _fakeBulletSpeed = engine::Lerp(_fakeBulletSpeed, _fakeBulletMaxSpeed, t);
    if (engine::SceneObject* fake = _fakeBullet.Get()) {
      engine::Transform& pose = fake->GetTransform();
      pose.SetPosition(pose.Position() + pose.Forward() * (GetWorld().GetClock().DeltaTime() * _fakeBulletSpeed));
    }
    _fakeBulletElapsedTime += GetWorld().GetClock().UnscaledDeltaTime();
    return;
  }
  EndFakePhase();
  BindCameraToBullet();
  ChangeTimeScale(_timeScaleBullet);
}

void BulletTime::EndFakePhase() {
  _inFakePhase = false;
  if (engine::SceneObject* fake = _fakeBullet.Get()) fake->SetActive(false);
  if (engine::Renderer* mesh = _hiddenBulletMesh.Get()) mesh->SetEnabled(true);
  _hiddenBulletMesh.Reset();
}

void BulletTime::BindCameraToBullet() {
  engine::Transform* bullet = _bullet.Get();
  if (bullet == nullptr) return;
  if (engine::Camera* camera = _bulletTimeCamera.Get()) camera->fieldOfView = kBulletFieldOfView;
  engine::Transform* mount = bullet->FindChild(kBulletCameraName);
  if (mount == nullptr) {
    engine::Log::Warning(std::string("BulletTime: the bullet has no child \"") + kBulletCameraName +
                             "\"; the camera stays where it is",
                         this);
    return;
  }
  mount->LookAt(bullet->Position());
  engine::Transform& self = GetTransform();
  self.SetParent(mount, false);
  self.SetLocalPosition(engine::Vector3(0.0f));
  self.SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  self.SetLocalScale(engine::Vector3(1.0f));
  SetMotionBlur(true);
}

// ---- The hit ------------------------------------------------------------------------------------------

void BulletTime::OnTargetHit(engine::Transform* bullet, engine::SceneObject* targetHit, const engine::Vector3& hitPoint) {
  if (!_inBulletTime || bullet == nullptr || bullet != _bullet.Get()) return;
  _hitPoint = hitPoint;
  _showingHit = true;
  // A hit before the decoy's time is up ends its phase here: it must neither keep steering the
  // time scale nor put the camera on the bullet, which is on its way back to the pool.
  EndFakePhase();
  BindCameraToTarget();
  if (targetHit != _targetToHit.Get()) {
    engine::Log::Info(fmt::format("hit the different target {0}, expected target {1}", NameOf(targetHit),
                                  NameOf(_targetToHit.Get())),
                      this);
  }
  ChangeTimeScale(_timeScaleOnTargetHit);
  // One hold per shot: later hits of a bullet passing through move the view, not the end.
  if (GetWorld().Routines().IsRunning(_hitViewTimer)) return;
  if (!(_timeOfTimeScaleOnTargetHit > 0.0f)) {
    StopBulletTime();
    return;
  }
  const engine::Ref<BulletTime> self(this);
  _hitViewTimer = Tools().ChangeTimeScale(_timeScaleOnTargetHit, _timeOfTimeScaleOnTargetHit, [self] {
    if (BulletTime* bt = self.Get()) {
      bt->_hitViewTimer = {};  // ending now: StopBulletTime must not stop this routine from inside it
      bt->StopBulletTime();
    }
  });
}

void BulletTime::BindCameraToTarget() {
  engine::Transform& self = GetTransform();
  self.SetParent(nullptr);
  const engine::Vector3 back = _oriBulletPos - _bullet->Position();
  const float length = glm::length(back);
  // A bullet still at its muzzle gives no line: stand back against its flight instead.
  const engine::Vector3 dir = length > 1e-5f ? back / length : -_bullet->Forward();
  self.SetPosition(_hitPoint + dir * kHitViewDistance);
  self.LookAt(_hitPoint);
  SetMotionBlur(false);
}

// ---- Stop ----------------------------------------------------------------------------------------------

void BulletTime::StopBulletTime() {
  if (!_inBulletTime) return;
  SetCameraEnabled(false);
  if (auto* viewer = dynamic_cast<BulletTimePlayer*>(FindPlayer())) viewer->OnEndBulletTime();
  // Stopped in the fake phase (a cutscene, a miss, the range limit): the pooled bullet must not fly
  // on invisible in a later shot, nor the decoy stay in the scene.
  EndFakePhase();
  StopHitViewTimer();
  _bullet.Reset();
  _targetToHit.Reset();
  GetTransform().SetParent(nullptr);
  SetMotionBlur(false);
  _showingHit = false;
  _inBulletTime = false;
  ChangeTimeScale(1.0f);
  Send<MsgEndBulletTime>();
}

// Unloaded in the middle of bullet time (a stage left or reloaded): the next scene must not run
// slowed. Only through tools already made: a world being torn down gets no new service.
void BulletTime::OnDestroy() {
  if (!_inBulletTime) return;
  _inBulletTime = false;
  StopHitViewTimer();
  EndFakePhase();
  if (TimeTools* tools = _timeTools.Get()) tools->ChangeTimeScale(1.0f);
}

void BulletTime::StopBulletTime(engine::Transform* bullet) {
  if (bullet == _bullet.Get()) StopBulletTime();
}

void BulletTime::StopHitViewTimer() {
  if (_hitViewTimer) GetWorld().Routines().Stop(_hitViewTimer);
  _hitViewTimer = {};
}

// ---- Small helpers ---------------------------------------------------------------------------------------

engine::Camera* BulletTime::BulletTimeCamera() const { return _bulletTimeCamera.Get(); }

TimeTools& BulletTime::Tools() {
  if (!_timeTools) _timeTools = TimeTools::Instance();
  return *_timeTools;
}

void BulletTime::ChangeTimeScale(float timeScale) { Tools().ChangeTimeScale(timeScale); }

void BulletTime::SetCameraEnabled(bool enabled) {
  if (engine::Camera* camera = _bulletTimeCamera.Get()) camera->SetEnabled(enabled);
}

void BulletTime::SetMotionBlur(bool on) {
  if (engine::MotionBlurEffect* blur = _motionBlur.Get()) blur->SetEnabled(on);
}
