// The rig every stage scene shares, as a stage scene holds it: the player (one object tagged
// "Player" that shots and sight lines can hit), the stage's managers of "StageRig" and the cutscene
// rig of "CutsceneRig", loaded behind the start-up scene.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/core/Clock.h"
#include "engine/core/Layers.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Renderer.h"
#include "engine/sequence/VirtualCamera.h"
#include "engine/ui/UiSetup.h"
#include "game/world/ArrowMgr.h"
#include "game/world/BulletHit.h"
#include "game/world/BulletMgr.h"
#include "game/world/BulletTime.h"
#include "game/world/HitFXMgr.h"
#include "game/world/Npc.h"
#include "game/world/Player.h"
#include "game/world/Sensor.h"
#include "game/world/SoundMaker.h"
#include "tests/app/StageWorld.h"

namespace {

class StageRigContentTest : public stagetest::StageWorld {
 protected:
  // Stage `stageIdx` past its first frames and its opening cutscene (skipped, as the overlay's
  // Skip does).
  void EnterStage(int stageIdx) {
    StageWorld::EnterStage(stageIdx);
    if (HasFatalFailure()) return;
    if (player->InCG) player->SkipCG();
    for (int i = 0; i < 5; ++i) world->Step();
    ASSERT_FALSE(player->InCG);
  }
  // A wall of the default layer, `distance` ahead of the player's scope.
  engine::SceneObject& WallAhead(float distance) {
    const engine::Transform& scope = player->mainCam->GetTransform();
    engine::SceneObject& wall = world->CreateObject("Wall");
    wall.GetTransform().SetPosition(scope.Position() + scope.Forward() * distance);
    wall.AddComponent<engine::BoxCollider>().SetSize(engine::Vector3(20.0f, 20.0f, 0.5f));
    return wall;
  }
};

// The stages built on the rig so far.
constexpr int kRigStages[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

TEST_F(StageRigContentTest, EveryStageOnTheRigLoadsItWithoutAnError) {
  for (int stage : kRigStages) {
    SCOPED_TRACE("Stage" + std::to_string(stage));
    EnterStage(stage);
    EXPECT_NE(BulletMgr::Instance(), nullptr);
    EXPECT_NE(BulletTime::Instance(), nullptr);
    EXPECT_NE(HitFXMgr::Instance(), nullptr);
    EXPECT_NE(SoundMaker::Instance(), nullptr);
    ASSERT_NE(ArrowMgr::Instance(), nullptr);
    EXPECT_EQ(ArrowMgr::Instance()->watcher.Get(), &player->GetTransform());
    EXPECT_NE(world->Find("CG/CGCamera"), nullptr);
    EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors(log);
    log.Clear();
  }
}

// The player's own collider takes the characters' shots and ends their sight lines on "Player",
// and the marker watcher stands on it; the player's own shots leave through it.
TEST_F(StageRigContentTest, ThePlayerIsOneTaggedBodyThatShotsHitAndItsOwnShotsLeave) {
  EnterStage(8);
  engine::SceneObject& root = player->GetSceneObject();
  const engine::BoxCollider* body = root.GetComponent<engine::BoxCollider>();
  ASSERT_NE(body, nullptr);
  const BulletHit* reaction = root.GetComponent<BulletHit>();
  ASSERT_NE(reaction, nullptr);
  EXPECT_EQ(reaction->rootObj.Get(), &root);

  // A sight line from 30 units ahead toward the player's position ends on the player.
  const engine::Vector3 at = root.GetTransform().Position();
  const engine::Vector3 from = at + engine::Vector3(0.0f, 0.0f, 30.0f);
  const std::optional<engine::RayHit> seen = engine::Physics::RayCast(from, at - from, 100.0f);
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(seen->collider->GetSceneObject().Tag(), "Player");

  // A rifleman's bullet, fired over his crate at the player, hits it.
  engine::SceneObject* rifleman = world->Find("Rifleman1");
  ASSERT_NE(rifleman, nullptr);
  const engine::Vector3 muzzle = rifleman->GetTransform().Position() + engine::Vector3(0.0f, 2.0f, 0.0f);
  rifleman->GetComponent<Npc>()->CreateBullet(false, false, false, muzzle, engine::Normalized(at - muzzle));
  RunFor(1.5f);
  EXPECT_EQ(player->agentState, AgentState::HIT);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors(log);
}

TEST_F(StageRigContentTest, TheRifleFiresThroughItsFireStateAndTheShotLeavesThePlayersBody) {
  EnterStage(8);
  const engine::SceneObject& wall = WallAhead(40.0f);
  engine::Animator* animator = player->Animator();
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Idle"));
  player->Aim();
  RunFor(0.5f);
  player->Shoot();
  world->Step();
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Fire"));
  // The range finder measures to the wall, not to the player's own body around the scope.
  RunFor(0.6f);
  EXPECT_NEAR(player->DistToTargetInAimScope(), 40.0f - 0.25f, 0.05f);
  RunFor(0.5f);
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(BulletMgr::Instance()->FlyingBullets().empty());
  (void)wall;
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors(log);
}

// Bullet time's camera and model: off until a shot starts it, the model drawn by no camera of the
// player's, the silencer shown as the player's is.
TEST_F(StageRigContentTest, BulletTimeHasItsCameraOffAndAModelOnlyItsCameraDraws) {
  EnterStage(8);
  BulletTime& bt = *BulletTime::Instance();
  const engine::Camera* camera = bt.BulletTimeCamera();
  ASSERT_NE(camera, nullptr);
  EXPECT_FALSE(camera->Enabled());
  const engine::MotionBlurEffect* blur = bt.GetComponent<engine::MotionBlurEffect>();
  ASSERT_NE(blur, nullptr);
  EXPECT_FALSE(blur->Enabled());

  const Player3rdData& model = bt.player3rd;
  ASSERT_TRUE(model.player3rd && model.silencer && model.animator && model.capsule && model.fakeBulletCam);
  ASSERT_TRUE(model.muzzlePeerSilencer && model.muzzlePeerNoSilencer);
  EXPECT_FALSE(model.silencer->ActiveSelf());  // stage 8's player has none
  for (const char* parameter : {"AgentPose", "Shoot", "VerticalAngleToTarget"}) {
    EXPECT_TRUE(model.animator->HasParameter(engine::AnimatorHash(parameter))) << parameter;
  }
  const uint32_t modelLayer = engine::Layers::GetMask({"Player3rd"});
  std::vector<engine::Renderer*> parts;
  model.player3rd->GetComponentsInChildren(parts, true);
  ASSERT_FALSE(parts.empty());
  for (const engine::Renderer* r : parts) {
    EXPECT_EQ(1u << r->GetSceneObject().Layer(), modelLayer) << r->GetSceneObject().Name();
  }
  EXPECT_EQ(player->mainCam->cullingMask & modelLayer, 0u);
  EXPECT_EQ(player->gunCam->cullingMask & modelLayer, 0u);
  EXPECT_NE(camera->cullingMask & modelLayer, 0u);
}

// The managers' tables as the stages' props and characters expect them.
TEST_F(StageRigContentTest, TheManagersKnowEveryHitTagEveryMarkerAndTheSoundSphere) {
  EnterStage(8);
  std::set<std::string> tags;
  for (const HitFXData& d : HitFXMgr::Instance()->hitFXList) {
    EXPECT_TRUE(d.hitFXTemplate) << d.tag;
    tags.insert(d.tag);
  }
  for (const char* tag : {"Body", "Head", "Limb", "Glass", "Metal"}) EXPECT_EQ(tags.count(tag), 1u) << tag;

  std::set<ArrowType> markers;
  for (const ArrowData& d : ArrowMgr::Instance()->_arrowTemplates) {
    EXPECT_TRUE(d.arrowTemplate) << ToString(d.arrowType);
    markers.insert(d.arrowType);
  }
  EXPECT_EQ(markers, (std::set<ArrowType>{ArrowType::ENEMY, ArrowType::TIMER, ArrowType::ALERT, ArrowType::CONFUSE}));
  EXPECT_TRUE(SoundMaker::Instance()->_soundSphereTemplate);

  // The cutscene camera waits switched off; the final shot has its lens.
  const engine::SceneObject* cg = world->Find("CG/CGCamera");
  ASSERT_NE(cg, nullptr);
  EXPECT_FALSE(cg->GetComponent<engine::Camera>()->Enabled());
  const engine::SceneObject* final = world->Find("CG/FinalVCam");
  ASSERT_NE(final, nullptr);
  EXPECT_NE(final->GetComponent<engine::VirtualCamera>(), nullptr);
}

// A sound event reaches the hearing, which sits on the sense trigger in a character's head: within
// its range a guard hears it, beyond it another does not.
TEST_F(StageRigContentTest, TheSoundMakerReachesTheCharactersHearing) {
  EnterStage(3);
  const engine::SceneObject* nearObject = world->Find("GateGuardL");
  const engine::SceneObject* farObject = world->Find("PatrolEast");
  ASSERT_NE(nearObject, nullptr);
  ASSERT_NE(farObject, nullptr);
  const Npc* near = nearObject->GetComponent<Npc>();
  const Npc* far = farObject->GetComponent<Npc>();
  ASSERT_TRUE(near != nullptr && near->hear && far != nullptr && far->hear);
  ASSERT_FALSE(near->hear->hearSoundData.soundHeard);

  const engine::Vector3 at = nearObject->GetTransform().Position() + engine::Vector3(0.0f, 0.0f, 2.0f);
  SoundMaker::Instance()->MakeSound(nullptr, at, 5.0f, MakeSoundType::UNKNOWN);
  EXPECT_TRUE(near->hear->hearSoundData.soundHeard);
  EXPECT_EQ(near->hear->hearSoundData.soundType, MakeSoundType::UNKNOWN);
  EXPECT_FALSE(far->hear->hearSoundData.soundHeard);
}

// The opening's Skip under scripted input, as in a window: a touch presses it and leaves the mouse
// pointer, and so the aim by pointer, where it was; a click presses it with the mouse, which stays
// on the button, as a real click leaves it. Neither turns the view while the cutscene holds it.
TEST_F(StageRigContentTest, ScriptedTouchAndClickOnTheOverlaysSkipEndTheOpening) {
  constexpr const char* kSkip = "Canvas/ViewCG(Clone)/BtnSkip";
  struct Case {
    const char* name;
    engine::ScriptedInput::ActionKind kind;
    bool pointerStays;  // at the centre, where the script aims from
  };
  const Case cases[] = {
      {"a touch", engine::ScriptedInput::ActionKind::TOUCH, true},
      {"a click", engine::ScriptedInput::ActionKind::CLICK, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StageWorld::EnterStage(7);
    ASSERT_TRUE(player->InCG);
    const std::optional<engine::Vector2> skip = engine::ui::LocateElement(kSkip);
    ASSERT_TRUE(skip.has_value());
    const double now = engine::Time::UnscaledTime();
    engine::ScriptedInput::Action move;
    move.time = now;
    move.kind = engine::ScriptedInput::ActionKind::MOVE;
    move.position = engine::Vector2(640.0f, 360.0f);
    input->Add(move);
    engine::ScriptedInput::Action press;
    press.time = now + 0.1;
    press.kind = c.kind;
    press.name = kSkip;
    press.position = *skip;
    press.phase = engine::TouchPhase::BEGAN;
    input->Add(press);
    if (c.kind == engine::ScriptedInput::ActionKind::TOUCH) {
      press.phase = engine::TouchPhase::ENDED;
      input->Add(press);
    }
    RunFor(0.5f);
    EXPECT_FALSE(player->InCG) << "skipped";
    EXPECT_EQ(player->RotX(), 0.0f);
    EXPECT_EQ(player->RotY(), 0.0f);
    const engine::Vector2 pointer = world->GetSystem<engine::InputSystem>()->State().MousePosition();
    EXPECT_EQ(pointer, c.pointerStays ? engine::Vector2(640.0f, 360.0f) : *skip);
    EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors(log);
  }
}

}  // namespace
