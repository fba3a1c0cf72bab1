/*
 * Turns requests into the player's stances, view and shots. Aim, Watch and Shoot first test
 * agentState and the attack status, and refuse by returning without a change of stance. OnCreate
 * caches the components beside the player; OnFirstFrame then records the start rotation, field of
 * view and camera speed, which CamRotate, Aim and Watch work from, so it must run before them.
 * Watch undoes what Aim sets: state, view, turn speed, gun camera, vignette and buttons.
 * GetMuzzlePeer and GetCapsule choose between the gun and the third-person model of bullet time.
 */
#include "game/world/Player.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/ScalarMath.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/ImageEffect.h"
#include "framework/foundation/utilities/MathTools.h"
#include "framework/foundation/utilities/TransformTools.h"
#include "game/flow/AssetWeapon.h"
#include "game/flow/PlayerTaskMgr.h"
#include "game/flow/UIFacadeComponent.h"
#include "game/flow/messages/UIMessages.h"
#include "game/world/AnimParamsPlayer.h"
#include "game/world/BulletTime.h"
#include "game/world/PlayerInput.h"

using Daruvex::Utilities::MathTools;
using Daruvex::Utilities::TransformTools;

::PlayerInput* Player::PlayerInput() const { return playerInput_.Get(); }
AnimParamsPlayer* Player::AnimParams() const { return animParams_.Get(); }
::PlayerTaskMgr* Player::PlayerTaskMgr() const { return playerTaskMgr_.Get(); }

void Player::OnCreate() {
  Agent::OnCreate();
  playerInput_ = GetComponent<::PlayerInput>();
  animParams_ = GetComponent<AnimParamsPlayer>();
  playerTaskMgr_ = GetComponent<::PlayerTaskMgr>();
  // A camera already assigned wins; the scene's main camera only fills an empty handle.
  if (!mainCam) mainCam = engine::Camera::Main();
}

void Player::OnFirstFrame() {
  Agent::OnFirstFrame();
  agentType = AgentType::PLAYER;
  agentState = AgentState::DUTY;
  // A camera that was not yet enabled when the player was created is found now.
  if (!mainCam) mainCam = engine::Camera::Main();
  // The player lives on without a camera: CamRotate, CamZoom, Watch and Shoot each test for it and
  // return.
  if (!mainCam) engine::Log::Error(Name() + ": no main camera; the player can neither turn, zoom nor aim", &GetSceneObject());

  // CamRotate builds every goal from this fixed rotation, so the yaw and pitch limits count from
  // the start pose.
  _oriRotation = GetTransform().LocalRotation();
  if (const engine::Camera* cam = mainCam.Get()) _oriFOV = cam->fieldOfView;
  _oriCamSpeed = _camSpeed;
  LayOutOverlay(engine::Vector2(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())));
  StartRoutine(RangeFinder(kRangeFinderInterval));
  // Must come before any turn or move, because the present pose becomes the way back from cover.
  MakePreDodge();
  _combatFinished = false;
}

// The return pose stands beside the player, not under it, so it would outlive the player if it
// were not destroyed here.
void Player::OnDestroy() {
  // The return pose is the player's own hidden object.
  if (engine::Transform* pre = _preDodge.Get()) GetWorld().Destroy(pre->GetSceneObject());
  Agent::OnDestroy();
}

bool Player::Aiming() const {
  const ::AttackStatus status = AttackStatus();
  return status == ::AttackStatus::AIM || status == ::AttackStatus::SHOOT;
}

// True also means that BulletTime::Instance() is not null; GetMuzzlePeer and GetCapsule rely on
// this when they use it untested.
bool Player::InBulletTime() const {
  const BulletTime* bulletTime = BulletTime::Instance();
  return bulletTime != nullptr && bulletTime->InBulletTime();
}

void Player::SetVignette(bool on) {
  engine::Camera* cam = mainCam.Get();
  if (cam == nullptr) return;
  if (auto* vignette = cam->GetComponent<engine::VignetteEffect>()) vignette->SetEnabled(on);
}

// Switches the whole object, while Aim and Watch switch the camera's own enabled flag. The two are
// independent: bringing the object back while aiming leaves the gun camera disabled.
void Player::SetGunCameraActive(bool active) {
  if (engine::Camera* cam = gunCam.Get()) cam->GetSceneObject().SetActive(active);
}

void Player::SendButtonsGroup(MobileActionType mobileActionType) {
  UIFacadeComponent* ui = UIFacadeComponent::Instance();
  // Tested before the pool is touched, so no message is taken that could not be sent.
  if (ui == nullptr) return;
  MsgChangeMobileInputButtonsGroup* msg = MsgChangeMobileInputButtonsGroup::pool.Get();
  msg->mobileActionType = mobileActionType;
  ui->SendMsg(msg);
}

// ---- Stances ----------------------------------------------------------------------------------

void Player::Aim() {
  // DUTY with attack status NONE is the only way in, so a repeated request while aiming does not
  // reset the zoom to _maxFOV.
  if (agentState != AgentState::DUTY || AttackStatus() != ::AttackStatus::NONE) return;
  agentState = AgentState::COMBAT;
  SetAttackStatus(::AttackStatus::AIM);
  if (engine::Camera* gun = gunCam.Get()) gun->SetEnabled(false);
  if (engine::Camera* cam = mainCam.Get()) cam->fieldOfView = _maxFOV;
  const ::PlayerInput* input = PlayerInput();
  // Scales from the recorded speed, not the present one, so repeated aiming cannot compound it: 20
  // with a zoom input of 0.1 gives 22.
  _camSpeed = _oriCamSpeed * ((input != nullptr ? input->Zoom() : 0.0f) + 1.0f);
  SetVignette(true);
  SendButtonsGroup(MobileActionType::AIM);
}

void Player::Watch() {
  const bool aiming = agentState == AgentState::COMBAT && AttackStatus() == ::AttackStatus::AIM;
  engine::Camera* cam = mainCam.Get();
  // DODGING is accepted because EndDodgeMove calls this to finish the way out of cover.
  if ((agentState != AgentState::DODGING && !aiming) || cam == nullptr) return;
  agentState = AgentState::DUTY;
  SetAttackStatus(::AttackStatus::NONE);
  cam->fieldOfView = _oriFOV;
  _camSpeed = _oriCamSpeed;
  if (engine::Camera* gun = gunCam.Get()) gun->SetEnabled(true);
  SetVignette(false);
  SendButtonsGroup(MobileActionType::WATCH);
}

void Player::CamRotate(float x, float y) {
  const engine::Camera* cam = mainCam.Get();
  if (cam == nullptr || cam->GetTransform().Parent() == nullptr) return;
  const float fov = cam->fieldOfView;
  // The step shrinks with the view: input 1 at sensitivity 0.1 turns 6 degrees at a field of view
  // of 60, but 0.5 at 5. The running angle is clamped, not just the result, so pushing against a
  // limit stores up no turn to undo.
  _rotX = MathTools::ClampAngle(_rotX + fov * x * _xRotSensitivity, _minRotateX, _maxRotateX);
  _rotY = MathTools::ClampAngle(_rotY + fov * y * _yRotSensitivity, _minRotateY, _maxRotateY);
  const engine::Quaternion goal =
      _oriRotation * engine::AngleAxis(_rotX, engine::Vec3::up) * engine::AngleAxis(_rotY, engine::Vec3::left);
  // Lerp clamps the factor: at 1 or more (the default) this is the goal itself.
  GetTransform().SetLocalRotation(engine::Lerp(_oriRotation, goal, _camSpeed));
}

void Player::CamZoom(float zoom) {
  engine::Camera* cam = mainCam.Get();
  // Zero input leaves here too, so the zoom sound below needs a real zoom request.
  if (!Aiming() || cam == nullptr || cam->GetTransform().Parent() == nullptr || zoom == 0.0f) return;
  // The step is relative: at 20 degrees an input of 0.1 aims for 22 and -0.1 for 18. With a
  // _camZoomSpeed of 100 and a frame of 0.005 seconds the blend factor is 0.5, so 20 moves to 21
  // this frame.
  const float goal = engine::Clamp((zoom + 1.0f) * cam->fieldOfView, _minFOV, _maxFOV);
  cam->fieldOfView = engine::Lerp(cam->fieldOfView, goal, _camZoomSpeed * GetWorld().GetClock().DeltaTime());
  engine::AudioSource* audio = AudioSource();
  if (audio != nullptr && !audio->IsPlaying() && assetWeapon != nullptr) audio->PlayOneShot(assetWeapon->zoomSound);
}

// Only raises a flag. PlayerInput::RunChecks later carries it out, so buttons and keys pass
// through the same state tests.
void Player::RequestAction(MobileActionType action) {
  ::PlayerInput* input = PlayerInput();
  if (input == nullptr) return;
  switch (action) {
    case MobileActionType::AIM: input->SetAim(true); break;
    case MobileActionType::SHOOT: input->SetShoot(true); break;
    case MobileActionType::WATCH: input->SetWatch(true); break;
    case MobileActionType::DODGE: input->SetDodge(true); break;
    default: break;
  }
}

// ---- The shot -----------------------------------------------------------------------------------

void Player::Shoot() {
  // Tested before stance and cooldown, so an empty limited magazine clicks in any state and leaves
  // the cooldown as it was.
  if (limitBulletCount && remainBulletCount <= 0) {
    if (engine::AudioSource* audio = AudioSource(); audio != nullptr && weaponData != nullptr) {
      audio->PlayOneShot(weaponData->emptyShootSound);
    }
    return;
  }
  const float now = GetWorld().GetClock().TimeSinceSceneLoad();
  // With a cooldown of 0.2, a shot at 10.0 sets the timer to 10.2; requests before that are
  // dropped, not queued.
  if (now < _nextShootTimer || agentState != AgentState::COMBAT || AttackStatus() != ::AttackStatus::AIM) return;
  engine::Camera* cam = mainCam.Get();
  if (cam == nullptr) return;

  const AnimParamsPlayer* params = AnimParams();
  if (engine::Animator* animator = Animator(); animator != nullptr && params != nullptr) {
    animator->Play(params->fireParamID, 0, 0.0f);
  }
  TransformTools::Instance()->Shake(&cam->GetTransform(), engine::Vector3(1.0f, 0.0f, 0.0f), 0.0f, 0.2f, 10.0f, 0.2f);
  PlayShot();
  const engine::Transform& view = cam->GetTransform();
  // A long-range hit chosen for bullet time starts it inside this call, so the flash and the
  // case below already come from the third-person model.
  CreateBullet(true, false, false, view.Position(), view.Forward());
  CreateMuzzleFlash();
  CreateShell();
  if (limitBulletCount) remainBulletCount = std::max(0, remainBulletCount - 1);
  _nextShootTimer = now + _shootCD;
  // The routine that lets characters react to the shot starts only for an unsilenced one.
  if (!useSilencer) StartRoutine(AffectNpcForShot(shotEffect));
}

// While bullet time shows the third-person model firing, the flash and the case come from it.
engine::Transform* Player::GetMuzzlePeer() {
  // A third-person point that is not set falls through to the gun's own, so a half-filled model
  // still gives a muzzle.
  if (InBulletTime()) {
    if (engine::Transform* muzzle = BulletTime::Instance()->player3rd.MuzzlePeer(useSilencer)) return muzzle;
  }
  return MuzzlePeer();
}

engine::Transform* Player::GetCapsule() {
  if (InBulletTime()) {
    if (engine::Transform* capsule = BulletTime::Instance()->player3rd.capsule.Get()) return capsule;
  }
  return gunCapsule.Get();
}

// The recorded start rotation, field of view and camera speed are not visited: OnFirstFrame takes
// them afresh.
void Player::VisitFields(engine::FieldVisitor& v) {
  Agent::VisitFields(v);
  engine::VisitField(v, "_minRotateX", _minRotateX);
  engine::VisitField(v, "_maxRotateX", _maxRotateX);
  engine::VisitField(v, "_minRotateY", _minRotateY);
  engine::VisitField(v, "_maxRotateY", _maxRotateY);
  engine::VisitField(v, "_xRotSensitivity", _xRotSensitivity);
  engine::VisitField(v, "_yRotSensitivity", _yRotSensitivity);
  engine::VisitField(v, "_camSpeed", _camSpeed);
  engine::VisitField(v, "_camZoomSpeed", _camZoomSpeed);
  engine::VisitField(v, "_aimScopeTex", _aimScopeTex);
  engine::VisitField(v, "_aimDotTex", _aimDotTex);
  engine::VisitField(v, "_minFOV", _minFOV);
  engine::VisitField(v, "_maxFOV", _maxFOV);
  engine::VisitField(v, "_dodgeTime", _dodgeTime);
  engine::VisitField(v, "_dodge", _dodge);
  engine::VisitField(v, "shotEffect", shotEffect);
  engine::VisitField(v, "mainCam", mainCam);
  engine::VisitField(v, "gunCam", gunCam);
  engine::VisitField(v, "makeSoundOnHit", makeSoundOnHit);
  engine::VisitField(v, "_shootCD", _shootCD);
}
