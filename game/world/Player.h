#pragma once
// The marksman. The player never walks: its object turns in place within set limits and the main
// camera under it looks through a rifle scope. Watching (DUTY, the gun camera shows the
// first-person gun) and aiming (COMBAT with AIM: a narrow field of view, the vignette and the
// scope overlay) are its two stances; while aiming it zooms and shoots, from watching it can move
// into cover and back. It also measures the range to what the scope points at, and carries the
// hooks cutscenes and bullet time use to take the view and give it back.
//
// The input component on the same object calls the stance operations every frame; each refuses
// what the present state does not allow, so a request can always be made. The UI flow reaches
// the player through its controls: the cover question, the buttons' requests and the skip; the
// cutscene clips through its cutscene hooks.
#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/gui/GuiTextStyle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "game/flow/PlayerControls.h"
#include "game/flow/UIEnums.h"
#include "game/flow/cutscene/CutscenePlayer.h"
#include "game/world/Agent.h"
#include "game/world/BulletTimePlayer.h"
#include "game/world/PlayerShotEffectWithNoSilencer.h"

class AnimParamsPlayer;
class PlayerInput;
class PlayerTaskMgr;
namespace engine {
class Camera;
class SequenceDirector;
}  // namespace engine

class Player : public engine::CopyableComponent<Player, Agent>,
               public PlayerControls,
               public CutscenePlayer,
               public BulletTimePlayer {
 public:
  // The player's child whose bob follows the player into and out of cover.
  static constexpr const char* kGunCameraName = "GunCamera";
  static constexpr float kRangeFinderInterval = 0.5f;
  // The overlay is laid out for this screen width and scaled to the real one.
  static constexpr float kOverlayReferenceWidth = 800.0f;

  // ---- Designer fields ------------------------------------------------------------------------
  float _minRotateX = -60.0f;  // yaw limits, degrees around the start rotation
  float _maxRotateX = 60.0f;
  float _minRotateY = -30.0f;  // pitch limits
  float _maxRotateY = 30.0f;
  float _xRotSensitivity = 0.1f;  // turn per unit of input, per degree of field of view
  float _yRotSensitivity = 0.1f;
  float _camSpeed = 20.0f;        // blend factor of the turn; 1 or more turns straight to the goal
  float _camZoomSpeed = 100.0f;   // zoom blend rate per second
  engine::AssetRef<engine::Texture> _aimScopeTex;
  engine::AssetRef<engine::Texture> _aimDotTex;
  float _minFOV = 5.0f;  // zoom limits of the main camera's vertical field of view; aiming starts at the widest
  float _maxFOV = 30.0f;
  float _dodgeTime = 0.5f;  // seconds of the move into or out of cover
  engine::Ref<engine::Transform> _dodge;  // the cover pose; none where the stage offers no cover
  PlayerShotEffectWithNoSilencer shotEffect;  // who hears an unsilenced shot
  engine::Ref<engine::Camera> mainCam;  // the scope camera under the player; else the scene's main camera
  engine::Ref<engine::Camera> gunCam;   // shows the first-person gun
  bool makeSoundOnHit = false;          // the player's bullet impacts can be heard
  float _shootCD = 0.2f;                // seconds between two shots

  // ---- Cutscene mode ----------------------------------------------------------------------------
  bool InCG = false;  // a cutscene (or a task that took the camera) has control
  engine::Ref<engine::SequenceDirector> director;  // the running cutscene, when its caller passed it
  float directorSkipDstTime = 0.0f;                // where a skip jumps to; 0 = the end

  // ---- Components of the player's object, found at creation ---------------------------------
  ::PlayerInput* PlayerInput() const;
  AnimParamsPlayer* AnimParams() const;
  ::PlayerTaskMgr* PlayerTaskMgr() const;
  // The stage is over: input, overlay and range finder stop for good.
  bool CombatFinished() const { return _combatFinished; }
  void SetCombatFinished(bool finished) { _combatFinished = finished; }

  // ---- Stances (virtual so that the input can be tested over a recording player) -------------
  // From watching (DUTY, attack status NONE) to aiming.
  void Aim() override;
  // From aiming, or from a move into or out of cover, to watching.
  virtual void Watch();
  // One shot: an empty limited magazine only clicks; otherwise only while aiming, once the
  // cooldown has passed.
  void Shoot() override;
  void Reload() override {}
  // Turn from this frame's input axes, slower as the view narrows; nothing once a cutscene has
  // taken the camera off the player.
  virtual void CamRotate(float x, float y);
  // Zoom while aiming, within the field-of-view limits.
  virtual void CamZoom(float zoom);
  // Into cover from any state but COMBAT, DODGE and DODGING; out of it only from DODGE. Both need
  // a cover pose that shares the player's parent, so that there is a way back.
  virtual void DodgeIn();
  virtual void DodgeOut(bool toAim);
  bool HasDodgeObj() const override { return static_cast<bool>(_dodge); }

  // An on-screen button: raises the input's Aim, Shoot, Watch or Dodge request; NONE raises nothing.
  void RequestAction(MobileActionType action) override;

  // In bullet time the third-person model's muzzle and case ejection point, else the gun's.
  engine::Transform* GetMuzzlePeer() override;
  engine::Transform* GetCapsule() override;
  // Bullet time shows the shot from its own camera: the player's cameras go out and come back.
  void OnBeginBulletTime() override;
  void OnEndBulletTime() override;

  // Cutscene mode. With a director the UI flow swaps the combat display for the cutscene overlay;
  // without one (a task taking the camera) the player hides and shows the combat display itself.
  void OnBeginCG(engine::SequenceDirector* cutscene, float skipDstTime) override;
  void OnEndCG() override;
  // Jumps the remembered cutscene to directorSkipDstTime, or to its end when that is 0.
  void SkipCG() override;
  void DisplayStageName() override;
  // The scope camera, which a cutscene's final shot is left on.
  engine::Camera* MainCam() const override;

  // ---- State read by tests and the overlay --------------------------------------------------------
  float RotX() const { return _rotX; }
  float RotY() const { return _rotY; }
  float DistToTargetInAimScope() const { return _distToTargetInAimScope; }
  float NextShootTimer() const { return _nextShootTimer; }
  engine::Transform* PreDodge() const { return _preDodge.Get(); }
  // The overlay's labels: "×" and the zoom factor ⌈√(30 / field of view)⌉; the range rounded to
  // the nearest whole number, halves to even, and "米".
  static std::string ZoomMultiText(float fieldOfView);
  static std::string DistanceText(float distance);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnGui() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  bool Aiming() const;
  bool InBulletTime() const;
  void SetVignette(bool on);
  void SetGunCameraActive(bool active);
  // The combat display's root, off or on; nothing without the screen.
  static void ShowCombatDisplay(bool show);
  void SendButtonsGroup(MobileActionType mobileActionType);
  void LayOutOverlay(const engine::Vector2& screen);
  void MakePreDodge();

  engine::Routine DodgeMove(engine::Ref<engine::Transform> goal, bool goingIn, bool toAim);
  void EndDodgeMove(bool goingIn, bool toAim);
  engine::Routine RangeFinder(float interval);
  void MeasureRange();

  engine::Quaternion _oriRotation = engine::QuaternionIdentity();
  float _oriCamSpeed = 20.0f;
  float _oriFOV = 60.0f;
  float _rotX = 0.0f;
  float _rotY = 0.0f;
  engine::Rect _rectAimScope;
  engine::Rect _rectAimDot;
  engine::Rect _rectZoomMulti;
  engine::Rect _rectDist;
  engine::GuiTextStyle _zoomMultiGUIStyle;
  engine::GuiTextStyle _distGUIStyle;
  float _distToTargetInAimScope = 0.0f;
  engine::Ref<engine::Transform> _preDodge;
  float _nextShootTimer = 0.0f;
  float _nextRangeTime = 0.0f;
  bool _combatFinished = false;
  engine::RoutineHandle _dodgeMove;

  engine::Ref<::PlayerInput> playerInput_;
  engine::Ref<AnimParamsPlayer> animParams_;
  engine::Ref<::PlayerTaskMgr> playerTaskMgr_;
};
