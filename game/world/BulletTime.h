#pragma once
// Bullet time: a chosen long-range shot shown from a camera of its own in slowed time. It sits
// on the object of that camera. When a shot's predicted hit was chosen for it, the player's
// cameras go out and this one shows a third-person model of the player firing a decoy bullet
// while the time scale follows a designer curve (the fake phase, in real time); then the camera
// rides the real bullet in extreme slow motion; at the hit it jumps to a view a few units before
// the target and holds slow motion for a few seconds of real time; then everything returns.
//
// It is also the switch the rest of the game asks (InBulletTime) and that cutscenes and
// stage-ending tasks use to stop it at once. The shot pipeline calls StartBulletTime from the
// prediction inside the firing, OnTargetHit for every bullet hit and StopBulletTime(bullet)
// at the end of a bullet's flight.
//
// Every time-scale change goes through the time tools, so the fixed physics step keeps in
// proportion to it.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "framework/foundation/pattern/Singleton.h"
#include "game/flow/cutscene/BulletTimeSwitch.h"
#include "game/world/Player3rdData.h"

class Agent;
namespace Daruvex::Utilities {
class TimeTools;
}
namespace engine {
class Camera;
class MotionBlurEffect;
class Renderer;
}  // namespace engine

// Cutscenes reach it as their BulletTimeSwitch.
class BulletTime final : public Daruvex::Pattern::Singleton<BulletTime>, public BulletTimeSwitch {
 public:
  static constexpr const char* kPlayerTag = "Player";
  // The bullet template's child that the camera rides.
  static constexpr const char* kBulletCameraName = "BulletCamera";
  static constexpr float kFakeBulletFieldOfView = 55.0f;
  static constexpr float kBulletFieldOfView = 30.0f;
  // How far before the hit, back along the line of fire, the hit view stands.
  static constexpr float kHitViewDistance = 5.0f;

  // ---- Designer fields ------------------------------------------------------------------------
  // No bullet time for predicted hits at this distance from the muzzle, or closer.
  float _minDistanceLimit = 70.0f;
  // How far past the expected distance the bullet may fly before the shot counts as missed.
  float _maxDistanceDiffAllowed = 5.0f;
  float _timeScaleBullet = 0.01f;             // while riding the real bullet
  float _timeScaleOnTargetHit = 0.01f;        // held after the hit...
  float _timeOfTimeScaleOnTargetHit = 3.0f;   // ...for this many seconds of real time
  float _fakeBulletDisplayTime = 3.0f;        // real seconds of the fake phase
  // The time scale over the fake phase, at elapsed real time over the display time (0..1).
  engine::AnimationCurve _timeScaleCurveFakeBullet = engine::AnimationCurve::EaseInOut(0.0f, 0.1f, 1.0f, 0.01f);
  float _fakeBulletMaxSpeed = 10.0f;          // units per second of game time the decoy speeds up to
  Player3rdData player3rd;

  bool InBulletTime() const override { return _inBulletTime; }
  // The bullet being followed; null when none.
  engine::Transform* FollowedBullet() const { return _bullet.Get(); }
  engine::SceneObject* TargetToHit() const { return _targetToHit.Get(); }
  // Where the followed bullet hit.
  const engine::Vector3& HitPoint() const { return _hitPoint; }
  // The decoy of the fake phase; null before the first bullet time.
  engine::SceneObject* FakeBullet() const { return _fakeBullet.Get(); }
  engine::Camera* BulletTimeCamera() const;

  // Nothing while bullet time runs, for a missing bullet or target, or for a hit point no farther
  // than _minDistanceLimit from the bullet.
  void StartBulletTime(engine::Transform* bullet, engine::SceneObject* targetToHit, const engine::Vector3& toHitPoint);
  // The hit step; acts only on the followed bullet.
  void OnTargetHit(engine::Transform* bullet, engine::SceneObject* targetHit, const engine::Vector3& hitPoint);
  // Ends bullet time at once: cameras, decoy, bullet and time scale back as they were.
  void StopBulletTime() override;
  // Ends it only when `bullet` is the followed one; null matches a followed bullet that is gone.
  void StopBulletTime(engine::Transform* bullet);

  void VisitFields(engine::FieldVisitor& v) override;
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDestroy() override;

 private:
  // The player's Agent, found again when the one found at creation is gone.
  Agent* FindPlayer();
  void CreateFakeBullet();
  void StepFakeBullet();
  // The decoy put away and the followed bullet shown again, however the fake phase ends.
  void EndFakePhase();
  void BindCameraToBullet();
  void BindCameraToTarget();
  Daruvex::Utilities::TimeTools& Tools();
  void ChangeTimeScale(float timeScale);
  void SetCameraEnabled(bool enabled);
  void SetMotionBlur(bool on);
  void StopHitViewTimer();

  engine::Ref<Agent> _player;
  engine::Ref<engine::Transform> _bullet;
  engine::Vector3 _oriBulletPos{0.0f};
  engine::Ref<engine::SceneObject> _targetToHit;
  engine::Ref<engine::SceneObject> _fakeBullet;
  engine::Ref<engine::Camera> _bulletTimeCamera;
  float _distanceExpected = 0.0f;
  float _fakeBulletElapsedTime = 0.0f;
  float _fakeBulletSpeed = 0.0f;
  engine::Vector3 _hitPoint{0.0f};
  bool _inBulletTime = false;
  engine::Ref<engine::MotionBlurEffect> _motionBlur;
  // The decoy's view is showing (timed even when there is no decoy to show).
  bool _inFakePhase = false;
  // The followed bullet's mesh, hidden while the decoy flies.
  engine::Ref<engine::Renderer> _hiddenBulletMesh;
  // The hit view is showing: the shot has hit, so it can no longer miss.
  bool _showingHit = false;
  // Ends the hit view after its real-time hold; stopped with any other end of bullet time.
  engine::RoutineHandle _hitViewTimer;
  engine::Ref<Daruvex::Utilities::TimeTools> _timeTools;
};
