#pragma once
// A shooting range for bullet time: the combat world with a player whose scope and gun cameras
// bullet time puts out and back, the bullet-time camera with its motion blur and a third-person
// model (silencer, muzzles, the camera pose of the decoy's view and an animator with the model's
// parameters), and a rated character standing far down range behind its hit box.
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "game/flow/UIFacadeComponent.h"
#include "game/world/BulletTimePlayer.h"
#include "tests/game/world/CombatWorld.h"

namespace worldtest {

// The player as bullet time sees it: an agent whose cameras go out and come back.
class RangePlayer final : public Agent, public BulletTimePlayer {
 public:
  RangePlayer() {
    agentType = AgentType::PLAYER;
    weaponType = WeaponType::SNIPER;
  }
  engine::Ref<engine::Camera> mainCam;
  engine::Ref<engine::Camera> gunCam;
  int begins = 0;
  int ends = 0;

  engine::Transform* GetMuzzlePeer() override { return &GetTransform(); }
  engine::Transform* GetCapsule() override { return &GetTransform(); }
  void OnBeginBulletTime() override {
    ++begins;
    mainCam->SetEnabled(false);
    gunCam->GetSceneObject().SetActive(false);
  }
  void OnEndBulletTime() override {
    ++ends;
    mainCam->SetEnabled(true);
    gunCam->GetSceneObject().SetActive(true);
  }
  // A shot as the player makes it: predicted, silent, without a trail, along +z.
  void Fire() { CreateBullet(true, false, false, GetTransform().Position(), engine::Vec3::forward); }
};

// Counts the fixed steps and the game time they cover.
class FixedStepCounter final : public engine::Component {
 public:
  int steps = 0;
  void OnFixedStep() override { ++steps; }
};

class BulletTimeWorld : public CombatWorld {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  static inline const engine::Vector3 kMuzzle{0.0f, 1.5f, 0.0f};

  BulletTimeWorld() {
    world.SetFrameDelta(kFrame);
    Box("Ground", engine::Vector3(0.0f, -0.5f, 100.0f), engine::Vector3(40.0f, 1.0f, 300.0f));
    MakePlayer();
    MakeBulletTimeCamera();
    counter = &world.CreateObject("Counter").AddComponent<FixedStepCounter>();
  }

  void MakePlayer() {
    engine::SceneObject& o = world.CreateObject("Player");
    o.SetTag("Player");
    o.GetTransform().SetPosition(kMuzzle);
    engine::SceneObject& scope = world.CreateObject("MainCamera", o.GetTransform());
    scope.SetTag("MainCamera");
    engine::SceneObject& gun = world.CreateObject("GunCamera", o.GetTransform());
    player = &o.AddComponent<RangePlayer>();
    player->mainCam = &scope.AddComponent<engine::Camera>();
    player->gunCam = &gun.AddComponent<engine::Camera>();
    // The gun model's own camera draws over the scope's picture (here: nothing).
    player->gunCam->clearMode = engine::CameraClearMode::DEPTH_ONLY;
    player->gunCam->cullingMask = 0;
    player->gunCam->depth = 1.0f;
  }

  // The camera object with its blur and bullet time; the model stands beside the player, facing
  // down range, and the decoy's view looks at it from its left.
  void MakeBulletTimeCamera() {
    engine::SceneObject& model = world.CreateObject("Player3rd");
    model.GetTransform().SetPosition(engine::Vector3(2.0f, 0.0f, 0.0f));
    engine::SceneObject& silencer = world.CreateObject("Silencer", model.GetTransform());
    engine::SceneObject& bare = world.CreateObject("MuzzleNoSilencer", model.GetTransform());
    bare.GetTransform().SetLocalPosition(engine::Vector3(0.0f, 1.5f, 1.0f));
    engine::SceneObject& silenced = world.CreateObject("MuzzleSilencer", model.GetTransform());
    silenced.GetTransform().SetLocalPosition(engine::Vector3(0.0f, 1.5f, 1.3f));
    engine::SceneObject& view = world.CreateObject("FakeBulletCam");
    view.GetTransform().SetPositionAndRotation(engine::Vector3(-1.0f, 1.8f, 1.5f), engine::Euler(0.0f, 100.0f, 0.0f));
    modelAnimator = &model.AddComponent<engine::Animator>();
    modelAnimator->SetController(ModelController());

    // The one bullet time of the stage: the combat world's bare one goes.
    world.DestroyImmediate(*bulletTime);
    engine::SceneObject& o = world.CreateObject("BulletTimeCamera");
    camera = &o.AddComponent<engine::Camera>();
    camera->SetEnabled(false);  // a designer leaves it off
    blur = &o.AddComponent<engine::MotionBlurEffect>();
    bulletTime = &o.AddComponent<BulletTime>();
    bulletTime->player3rd.player3rd = &model;
    bulletTime->player3rd.silencer = &silencer;
    bulletTime->player3rd.animator = modelAnimator;
    bulletTime->player3rd.muzzlePeerNoSilencer = &bare.GetTransform();
    bulletTime->player3rd.muzzlePeerSilencer = &silenced.GetTransform();
    bulletTime->player3rd.capsule = &model.GetTransform();
    bulletTime->player3rd.fakeBulletCam = &view.GetTransform();
    bulletTime->player3rd.aimVerticalAngle = 4.0f;
    fakeBulletCam = &view.GetTransform();
  }

  // The third-person model's parameters, as its controller has them.
  static std::shared_ptr<const engine::AnimatorController> ModelController() {
    engine::AnimatorController c;
    c.name = "Player3rd";
    c.parameters = {{"Shoot", engine::AnimatorParameterKind::TRIGGER},
                    {"AgentPose", engine::AnimatorParameterKind::FLOAT},
                    {"VerticalAngleToTarget", engine::AnimatorParameterKind::FLOAT}};
    engine::AnimatorLayer base;
    base.name = "Base";
    engine::AnimatorState aim;
    aim.name = "Aim";
    base.states.push_back(aim);
    c.layers.push_back(base);
    return std::make_shared<const engine::AnimatorController>(std::move(c));
  }

  // A soldier rated for bullet time on every predicted hit, behind a hit box `distance` units
  // down range from the muzzle.
  CountingHit& MakeTarget(float distance) {
    Npc& victim = SpawnAs<Npc>("Soldier", engine::Vector3(3.0f, 0.0f, distance));
    rated = &victim;
    return Target("Target", engine::Vector3(0.0f, 1.5f, distance), engine::Vector3(1.0f, 2.0f, 0.5f),
                  &victim.GetSceneObject());
  }

  // The UI flow controller, counting the bullet-time messages it is sent. It has no screens (and
  // says so when it starts): the messages' handlers are the flow's business.
  void AddUI() {
    engine::SceneObject& o = world.CreateObject("UI");
    o.AddComponent<engine::AudioSource>();
    auto& ui = o.AddComponent<UIFacadeComponent>();
    ui._canvas = &o.AddComponent<engine::ui::Canvas>();
    ui._startUpUI = UIType::NONE;
    ui.MessageSent.AddListener([this](const Daruvex::Message::Message& msg) {
      if (msg.msgID == static_cast<int>(UIMessageType::BEGIN_BULLET_TIME)) ++beginsSent;
      if (msg.msgID == static_cast<int>(UIMessageType::END_BULLET_TIME)) ++endsSent;
    });
  }

  engine::SceneObject* LastBullet() const {
    return bullets->FlyingBullets().empty() ? nullptr : bullets->FlyingBullets().back().Get();
  }
  engine::MeshRenderer* MeshOf(engine::SceneObject& bullet) const {
    return bullet.GetComponentInChildren<engine::MeshRenderer>(true);
  }
  const engine::Clock& Clock() { return world.GetClock(); }
  // The fixed step the world had before bullet time, in proportion to the scale now.
  float FixedStepFor(float timeScale) const { return engine::Clock::kDefaultFixedDeltaTime * timeScale; }

  RangePlayer* player = nullptr;
  engine::Camera* camera = nullptr;
  engine::MotionBlurEffect* blur = nullptr;
  engine::Animator* modelAnimator = nullptr;
  engine::Transform* fakeBulletCam = nullptr;
  Npc* rated = nullptr;
  FixedStepCounter* counter = nullptr;
  int beginsSent = 0;
  int endsSent = 0;
};

}  // namespace worldtest
