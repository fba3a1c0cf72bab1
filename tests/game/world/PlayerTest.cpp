// The player made from its template: stances, the shot's gating, turning and zooming, cover,
// cutscene and bullet-time hooks, the range finder and the scope overlay.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlayerWorld.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/sequence/SequenceAsset.h"
#include "engine/sequence/SequenceDirector.h"
#include "framework/motion/Floating.h"
#include "game/world/Shell.h"
#include "game/flow/screens/ViewCombat.h"

namespace worldtest {
namespace {

using S = AgentState;
using A = ::AttackStatus;
using M = MobileActionType;

// Each test of this fixture makes its own player with MakePlayer, and the tables make one per row.
// The helpers set a starting state and count sounds; everything else is read from the player, its
// cameras, the messages in `sent` and the recorded drawing.
class PlayerTest : public PlayerWorld {
 protected:
  // Writes state and status directly, so that a row can begin in a combination such as DODGING
  // without playing through the moves that lead there.
  void Put(S state, A status) {
    player->agentState = state;
    player->SetAttackStatus(status);
  }
  // Counts since the recorder was last cleared, not since the last call. The cast is needed
  // because this method is const and so sees `world` as const.
  int Sounds(const char* clip) const {
    return engine::AudioSystem::Of(const_cast<engine::World&>(world)).Recorder()->Count(engine::AudioEventKind::ONE_SHOT,
                                                                                         clip);
  }
};

// Checks the state right after the call, before any step runs. A dodge therefore shows as DODGING
// with nothing sent: its messages come when the move ends, as the dodging test below shows.
TEST_F(PlayerTest, StanceOperationsFollowTheStateTable) {
  enum class Op { AIM, WATCH, DODGE_IN, DODGE_OUT };
  struct Row {
    const char* name;
    bool cover;
    S state;
    A status;
    Op op;
    S stateAfter;
    A statusAfter;
    std::vector<SentMsg> sent;
  };
  // Refusals matter as much as moves: aiming from cover changes nothing because leaving cover
  // takes DodgeOut, and dodging in while aiming changes nothing until Watch has ended the aim.
  // Watch is accepted even in the middle of a move and ends it.
  const Row rows[] = {
      {"aim from watching", true, S::DUTY, A::NONE, Op::AIM, S::COMBAT, A::AIM, {Group(M::AIM)}},
      {"aim while aiming", true, S::COMBAT, A::AIM, Op::AIM, S::COMBAT, A::AIM, {}},
      {"aim from cover", true, S::DODGE, A::NONE, Op::AIM, S::DODGE, A::NONE, {}},
      {"watch from aiming", true, S::COMBAT, A::AIM, Op::WATCH, S::DUTY, A::NONE, {Group(M::WATCH)}},
      {"watch during a dodge move", true, S::DODGING, A::NONE, Op::WATCH, S::DUTY, A::NONE, {Group(M::WATCH)}},
      {"watch while watching", true, S::DUTY, A::NONE, Op::WATCH, S::DUTY, A::NONE, {}},
      {"dodge in while aiming", true, S::COMBAT, A::AIM, Op::DODGE_IN, S::COMBAT, A::AIM, {}},
      {"dodge in from cover", true, S::DODGE, A::NONE, Op::DODGE_IN, S::DODGE, A::NONE, {}},
      {"dodge in during a move", true, S::DODGING, A::NONE, Op::DODGE_IN, S::DODGING, A::NONE, {}},
      {"dodge in from watching", true, S::DUTY, A::NONE, Op::DODGE_IN, S::DODGING, A::NONE, {}},
      {"dodge out while watching", true, S::DUTY, A::NONE, Op::DODGE_OUT, S::DUTY, A::NONE, {}},
      {"dodge out of cover", true, S::DODGE, A::NONE, Op::DODGE_OUT, S::DODGING, A::NONE, {}},
      {"dodge in without a cover", false, S::DUTY, A::NONE, Op::DODGE_IN, S::DUTY, A::NONE, {}},
      {"dodge out without a cover", false, S::DODGE, A::NONE, Op::DODGE_OUT, S::DODGE, A::NONE, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MakePlayer(row.cover ? &MakeCover(engine::Vector3(2.0f, 1.5f, 0.0f)) : nullptr);
    Put(row.state, row.status);
    sent.clear();
    // Taken before the operation, since starting a move into cover notes the level time of its
    // start.
    const float now = LevelTime();
    switch (row.op) {
      case Op::AIM: player->Aim(); break;
      case Op::WATCH: player->Watch(); break;
      case Op::DODGE_IN: player->DodgeIn(); break;
      case Op::DODGE_OUT: player->DodgeOut(false); break;
    }
    EXPECT_EQ(player->agentState, row.stateAfter);
    EXPECT_EQ(player->AttackStatus(), row.statusAfter);
    EXPECT_EQ(sent, row.sent);
    if (row.op == Op::DODGE_IN && row.state != S::DODGING && row.stateAfter == S::DODGING) {
      EXPECT_FLOAT_EQ(player->DodgeStartTimer(), now);
    }
    if (row.op == Op::DODGE_OUT && row.stateAfter == S::DODGING) {
      EXPECT_EQ(player->DodgeStartTimer(), 0.0f);
    }
    world.Destroy(player->GetSceneObject());
    world.Step();
  }
}

TEST_F(PlayerTest, AimingNarrowsTheViewBehindTheVignetteAndWatchingGivesTheViewBack) {
  MakePlayer();
  const float watchFov = MainCam().fieldOfView;
  EXPECT_FALSE(Vignette());
  EXPECT_TRUE(GunCam().Enabled());
  player->Aim();
  EXPECT_EQ(MainCam().fieldOfView, player->_maxFOV);
  EXPECT_TRUE(Vignette());
  EXPECT_FALSE(GunCam().Enabled());
  player->Watch();
  EXPECT_EQ(MainCam().fieldOfView, watchFov);
  EXPECT_FALSE(Vignette());
  EXPECT_TRUE(GunCam().Enabled());
}

// The magazine is checked before the stance: an empty one clicks even while watching, while a
// player without a limit makes no sound there. With cartridges at hand the aim and the cooldown
// decide, and a refusal is silent.
TEST_F(PlayerTest, AShotNeedsTheAimACartridgeAndTheCooldown) {
  struct Row {
    const char* name;
    // Without the limit `remaining` is neither needed nor changed: the rows hold 0, fire, and
    // still hold 0.
    bool limited;
    int remaining;
    S state;
    A status;
    float secondShotAfter;  // < 0: one shot only
    int fired;
    int clicks;
    int remainingAfter;
  };
  const Row rows[] = {
      {"empty magazine while watching clicks", true, 0, S::DUTY, A::NONE, -1.0f, 0, 1, 0},
      {"empty magazine while aiming clicks", true, 0, S::COMBAT, A::AIM, -1.0f, 0, 1, 0},
      {"watching does nothing", false, 0, S::DUTY, A::NONE, -1.0f, 0, 0, 0},
      {"in cover does nothing", false, 0, S::DODGE, A::NONE, -1.0f, 0, 0, 0},
      {"aiming fires one cartridge", true, 5, S::COMBAT, A::AIM, -1.0f, 1, 0, 4},
      {"the last cartridge, then a click", true, 1, S::COMBAT, A::AIM, 0.3f, 1, 1, 0},
      {"0.1 s after a shot is refused", false, 0, S::COMBAT, A::AIM, 0.1f, 1, 0, 0},
      {"0.2 s after a shot fires", false, 0, S::COMBAT, A::AIM, 0.21f, 2, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MakePlayer();
    // One recorder serves all rows, so without clearing it the shots of earlier rows would be
    // counted again.
    engine::AudioSystem::Of(world).Recorder()->Clear();
    player->limitBulletCount = row.limited;
    player->remainBulletCount = row.remaining;
    Put(row.state, row.status);
    player->Shoot();
    // In the row with 0.1 s the second shot is dropped without a click; after 0.21 s it fires, so
    // the cooldown ends between these two times.
    if (row.secondShotAfter >= 0.0f) {
      RunFor(row.secondShotAfter);
      player->Shoot();
    }
    EXPECT_EQ(Sounds("SniperShot"), row.fired) << Errors();
    EXPECT_EQ(Sounds("EmptyClick"), row.clicks);
    EXPECT_EQ(player->remainBulletCount, row.remainingAfter);
    world.Destroy(player->GetSceneObject());
    world.Step();
  }
}

// One unit of input turns by a tenth of the field of view, so 60 degrees give 6 and 30 give 3. Yaw
// is held within 60 degrees either way and pitch within 30.
TEST_F(PlayerTest, TurningFollowsTheFieldOfViewWithinItsLimits) {
  MakePlayer();
  const engine::Quaternion start = player->GetTransform().LocalRotation();
  // Watching at 60 degrees: one unit of input turns 6 degrees.
  player->CamRotate(1.0f, -0.5f);
  EXPECT_FLOAT_EQ(player->RotX(), 6.0f);
  EXPECT_FLOAT_EQ(player->RotY(), -3.0f);
  // Aiming at 30 degrees turns half as fast.
  player->Aim();
  player->CamRotate(1.0f, 0.0f);
  EXPECT_FLOAT_EQ(player->RotX(), 9.0f);
  for (int i = 0; i < 40; ++i) player->CamRotate(1.0f, 1.0f);
  EXPECT_FLOAT_EQ(player->RotX(), 60.0f);
  EXPECT_FLOAT_EQ(player->RotY(), 30.0f);
  for (int i = 0; i < 80; ++i) player->CamRotate(-1.0f, -1.0f);
  EXPECT_FLOAT_EQ(player->RotX(), -60.0f);
  EXPECT_FLOAT_EQ(player->RotY(), -30.0f);
  // Yaw about the world's up, pitch about its left: -60 yaw looks left, -30 pitch looks down.
  const engine::Vector3 forward = player->GetTransform().Forward();
  EXPECT_LT(forward.x, -0.7f);
  EXPECT_LT(forward.y, -0.4f);
  // Two turns about perpendicular axes do not add up to 90: half the joint angle has the cosine
  // cos 30 x cos 15 = 0.8365, which makes about 66.5 degrees, inside the tolerance.
  EXPECT_NEAR(engine::Angle(start, player->GetTransform().LocalRotation()), 66.1f, 1.0f);

  // A cutscene that took the camera off the player leaves the turn alone.
  const engine::Quaternion before = player->GetTransform().LocalRotation();
  MainCam().GetTransform().SetParent(nullptr);
  player->CamRotate(1.0f, 1.0f);
  EXPECT_FLOAT_EQ(player->RotX(), -60.0f);
  EXPECT_EQ(player->GetTransform().LocalRotation(), before);
}

// Each call scales the view by 1 + zoom: 30 goes to 15, then 7.5, and 3.75 is held at 5. On the
// way back 5 becomes 10, then 20, and 40 is held at 30.
TEST_F(PlayerTest, ZoomingOnlyWhileAimingWithinItsLimitsAndTheRingClicksWhenTheSourceIsIdle) {
  MakePlayer();
  const float watchFov = MainCam().fieldOfView;
  player->CamZoom(-0.5f);
  EXPECT_EQ(MainCam().fieldOfView, watchFov);
  player->Aim();
  // 100 per second over a 60th of a second blends all the way.
  player->CamZoom(-0.5f);
  EXPECT_FLOAT_EQ(MainCam().fieldOfView, 15.0f);
  EXPECT_EQ(Sounds("ZoomClick"), 1);
  player->CamZoom(-0.5f);
  EXPECT_FLOAT_EQ(MainCam().fieldOfView, 7.5f);
  EXPECT_EQ(Sounds("ZoomClick"), 1) << "the first click still plays";
  player->CamZoom(-0.5f);
  EXPECT_FLOAT_EQ(MainCam().fieldOfView, 5.0f);
  player->CamZoom(0.0f);
  EXPECT_FLOAT_EQ(MainCam().fieldOfView, 5.0f);
  // Half a second lets the first click end. The four calls that follow come without a step between
  // them, so only the first finds the source idle and clicks.
  RunFor(0.5f);
  for (int i = 0; i < 4; ++i) player->CamZoom(1.0f);
  EXPECT_FLOAT_EQ(MainCam().fieldOfView, 30.0f);
  EXPECT_EQ(Sounds("ZoomClick"), 2);
}

TEST_F(PlayerTest, DodgingMovesIntoCoverOverTheDodgeTimeAndBackOutIntoTheAim) {
  engine::Transform& cover = MakeCover(engine::Vector3(1.5f, 1.0f, -0.5f), 40.0f);
  MakePlayer(&cover);
  const engine::Vector3 start = player->GetTransform().Position();
  auto* bob = player->GetTransform().FindChild(Player::kGunCameraName)->GetComponent<Daruvex::Movement::Floating>();
  ASSERT_NE(bob, nullptr);
  sent.clear();

  // Steps until the state leaves DODGING; the scaled seconds that took.
  auto moveTime = [&] {
    // This `start` is a time and hides the position of the same name outside. The limit of 2
    // seconds ends the loop if the state never leaves DODGING, so a stuck move fails the test
    // instead of hanging it.
    const float start = world.GetClock().Time();
    while (player->agentState == S::DODGING && world.GetClock().Time() - start < 2.0f) world.Step();
    return world.GetClock().Time() - start;
  };
  player->DodgeIn();
  EXPECT_EQ(player->agentState, S::DODGING);
  // A move can be seen to end only at a frame, hence a tolerance of one and a half frames.
  EXPECT_NEAR(moveTime(), player->_dodgeTime, 1.5f / 60.0f);
  EXPECT_EQ(player->agentState, S::DODGE);
  EXPECT_EQ(sent, (std::vector<SentMsg>{Group(M::DODGE)}));
  EXPECT_LT(glm::distance(player->GetTransform().Position(), cover.Position()), 0.05f);
  EXPECT_LT(engine::Angle(player->GetTransform().Rotation(), cover.Rotation()), 2.0f);
  // The gun's bob is centred where the gun is at the end of the move: in cover.
  EXPECT_EQ(bob->basePos, bob->GetTransform().Position());

  sent.clear();
  player->DodgeOut(true);
  EXPECT_EQ(player->agentState, S::DODGING);
  EXPECT_NEAR(moveTime(), player->_dodgeTime, 1.5f / 60.0f);
  EXPECT_EQ(player->agentState, S::COMBAT);
  EXPECT_EQ(player->AttackStatus(), A::AIM);
  // Leaving cover first returns to watching and then aims, so the one request sends two messages.
  EXPECT_EQ(sent, (std::vector<SentMsg>{Group(M::WATCH), Group(M::AIM)}));
  EXPECT_LT(glm::distance(player->GetTransform().Position(), start), 0.05f);
  EXPECT_EQ(bob->basePos, bob->GetTransform().Position());

  // In slow motion the move takes as long in scaled time.
  sent.clear();
  // The clock read by moveTime is scaled as well, so the same `_dodgeTime` is expected. Watch has
  // to come first: the player is still aiming from the way out, and DodgeIn would be refused.
  world.GetClock().SetTimeScale(0.5f);
  player->Watch();
  player->DodgeIn();
  EXPECT_NEAR(moveTime(), player->_dodgeTime, 1.5f / 60.0f);
}

TEST_F(PlayerTest, ACoverUnderAnotherParentIsReportedAndNeverTaken) {
  engine::SceneObject& wall = world.CreateObject("Wall");
  wall.GetTransform().SetPosition(engine::Vector3(5.0f, 0.0f, 0.0f));
  // The cover hangs under the wall rather than under the player's parent. MakePlayer therefore
  // logs an error, PreDodge stays null, and DodgeIn finds no cover to go to.
  engine::SceneObject& cover = world.CreateObject("Dodge", wall.GetTransform());
  MakePlayer(&cover.GetTransform());
  EXPECT_NE(Errors().find("does not share the player's parent"), std::string::npos) << Errors();
  EXPECT_EQ(player->PreDodge(), nullptr);
  player->DodgeIn();
  RunFor(0.6f);
  EXPECT_EQ(player->agentState, S::DUTY) << "with no way back the player stays out of that cover";
  // Put there by other means, the player is not sent on a move with nowhere to go.
  player->agentState = S::DODGE;
  player->DodgeOut(true);
  EXPECT_EQ(player->agentState, S::DODGE);
}

TEST_F(PlayerTest, CutsceneHooksTakeTheViewAndGiveItBack) {
  // The combat display, open, as the registry holds it.
  engine::SceneObject& displayRoot = world.CreateObject("ViewCombat");
  ViewCombat display(static_cast<int>(UIType::VIEW_COMBAT));
  display.SetUIRoot(&displayRoot);
  display.SetActive(true);

  // An empty sequence is enough, as only its length and the director's time are read. Manual
  // updating keeps that time where the test or a skip puts it, so it can be compared exactly.
  auto sequence = std::make_shared<engine::SequenceAsset>();
  sequence->duration = 12.0;
  engine::SceneObject& cutscene = world.CreateObject("Cutscene");
  auto& director = cutscene.AddComponent<engine::SequenceDirector>();
  director.playOnStart = false;
  director.updateMode = engine::DirectorUpdateMode::MANUAL;
  director.SetSequence(sequence);
  director.Play();

  struct Row {
    const char* name;
    // False passes a null director: the camera is taken by a task, no BEGIN_CG or END_CG is sent,
    // and the main camera stays on.
    bool withDirector;
    // 0 skips to the end, here 12; another value is the time itself. Without a director the skip
    // leaves the shared one at 0.
    float skipTo;
    S state;
    std::vector<SentMsg> begin, end;
    // A cutscene switches the main camera off but leaves the vignette of an aiming player on; a
    // task does the reverse.
    bool camOnInCG, vignetteInCG;
    double timeAfterSkip;
  };
  const Row rows[] = {
      {"a cutscene, skipped to its end", true, 0.0f, S::COMBAT, {{UIMessageType::BEGIN_CG}}, {{UIMessageType::END_CG}},
       false, true, 12.0},
      {"a cutscene, skipped to a time", true, 3.0f, S::DUTY, {{UIMessageType::BEGIN_CG}}, {{UIMessageType::END_CG}},
       false, false, 3.0},
      {"a task taking the camera while aiming", false, 0.0f, S::COMBAT, {}, {}, true, false, 0.0},
      {"a task taking the camera while watching", false, 0.0f, S::DUTY, {}, {}, true, false, 0.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MakePlayer();
    if (row.state == S::COMBAT) player->Aim();
    const bool vignetteBefore = Vignette();
    director.SetTime(0.0);
    sent.clear();
    player->OnBeginCG(row.withDirector ? &director : nullptr, row.skipTo);
    EXPECT_TRUE(player->InCG);
    EXPECT_EQ(player->MainCam(), &MainCam()) << "the camera a final shot is left on";
    EXPECT_EQ(sent, row.begin);
    EXPECT_EQ(MainCam().Enabled(), row.camOnInCG);
    EXPECT_FALSE(GunCam().GetSceneObject().ActiveSelf());
    // Hidden by the player itself, or by the flow's handler of BEGIN_CG.
    EXPECT_FALSE(displayRoot.ActiveSelf());
    EXPECT_EQ(Vignette(), row.vignetteInCG);
    // Has to come before OnEndCG, which lets go of the director.
    player->SkipCG();
    EXPECT_DOUBLE_EQ(director.Time(), row.timeAfterSkip);

    sent.clear();
    player->OnEndCG();
    EXPECT_FALSE(player->InCG);
    EXPECT_EQ(sent, row.end);
    EXPECT_TRUE(MainCam().Enabled());
    EXPECT_TRUE(GunCam().GetSceneObject().ActiveSelf());
    EXPECT_TRUE(displayRoot.ActiveSelf());
    EXPECT_EQ(Vignette(), vignetteBefore);
    EXPECT_EQ(player->director.Get(), nullptr);
    world.Destroy(player->GetSceneObject());
    world.Step();
  }

  // A display closed meanwhile (the result came) is not shown again.
  MakePlayer();
  player->OnBeginCG(nullptr, 0.0f);
  display.SetActive(false);
  player->OnEndCG();
  EXPECT_FALSE(displayRoot.ActiveSelf());
}

TEST_F(PlayerTest, BulletTimePutsThePlayersCamerasOutAndBack) {
  MakePlayer();
  player->OnBeginBulletTime();
  EXPECT_FALSE(MainCam().Enabled());
  EXPECT_FALSE(GunCam().GetSceneObject().ActiveSelf());
  player->OnEndBulletTime();
  EXPECT_TRUE(MainCam().Enabled());
  EXPECT_TRUE(GunCam().GetSceneObject().ActiveSelf());
}

TEST_F(PlayerTest, AShotThatStartsBulletTimeShowsItsFlashAndCaseAtTheThirdPersonModel) {
  MakePlayer();
  // The third-person model bullet time shows firing, with its own muzzle and case ejection point.
  engine::SceneObject& model = world.CreateObject("Player3rd");
  // Far from the player, so that the flash and the case cannot match these points by being at the
  // gun.
  model.GetTransform().SetPosition(engine::Vector3(20.0f, 0.0f, -5.0f));
  engine::SceneObject& muzzle = world.CreateObject("Muzzle", model.GetTransform());
  muzzle.GetTransform().SetLocalPosition(engine::Vector3(0.0f, 1.4f, 0.8f));
  engine::SceneObject& capsule = world.CreateObject("Capsule", model.GetTransform());
  capsule.GetTransform().SetLocalPosition(engine::Vector3(0.1f, 1.45f, 0.2f));
  bulletTime->player3rd.muzzlePeerNoSilencer = &muzzle.GetTransform();
  bulletTime->player3rd.capsule = &capsule.GetTransform();
  // A character far down range, whose every predicted hit is shown in bullet time.
  engine::SceneObject& enemy = world.CreateObject("Enemy");
  // At 100 the display of a predicted hit is not left to chance, so the assertion below can rely
  // on it.
  enemy.AddComponent<Marksman>().rateOfShowBulletTimeOnHit = 100;
  Target("EnemyBody", engine::Vector3(0.0f, 1.5f, 150.0f), engine::Vector3(2.0f, 4.0f, 2.0f), &enemy);

  player->Aim();
  player->Shoot();
  ASSERT_TRUE(bulletTime->InBulletTime()) << Errors();
  ASSERT_NE(player->MuzzleFlash(), nullptr);
  EXPECT_EQ(player->MuzzleFlash()->GetTransform().Position(), muzzle.GetTransform().Position());
  std::vector<Shell*> shells;
  world.FindObjectsOfType(shells);
  ASSERT_EQ(shells.size(), 1u);
  EXPECT_EQ(shells[0]->GetTransform().Position(), capsule.GetTransform().Position());

  // Outside bullet time the gun's own points.
  bulletTime->StopBulletTime();
  EXPECT_EQ(player->GetMuzzlePeer(), player->MuzzlePeer());
  EXPECT_EQ(player->GetCapsule(), player->gunCapsule.Get());
}

TEST_F(PlayerTest, TheRangeFinderMeasuresWhileAimingEveryHalfSecond) {
  MakePlayer();
  // The wall is 1 thick and centred at 40, so its near face, the surface measured, is at 39.5.
  engine::SceneObject& wall = Box("Wall", engine::Vector3(0.0f, 1.5f, 40.0f), engine::Vector3(10.0f, 10.0f, 1.0f));
  Frames(40);
  EXPECT_EQ(player->DistToTargetInAimScope(), 0.0f) << "watching measures nothing";
  player->Aim();
  Frames(2);
  EXPECT_NEAR(player->DistToTargetInAimScope(), 39.5f, 1e-3f);
  wall.GetTransform().SetPosition(engine::Vector3(0.0f, 1.5f, 20.0f));
  // With the 2 frames before, 12 frames or 0.2 s have passed since the aim; the 25 that follow
  // make it 37, a little over 0.6 s, and one new measurement falls due.
  Frames(10);
  EXPECT_NEAR(player->DistToTargetInAimScope(), 39.5f, 1e-3f) << "not again before half a second";
  Frames(25);
  EXPECT_NEAR(player->DistToTargetInAimScope(), 19.5f, 1e-3f);
  player->InCG = true;
  // A fresh reading would be 29.5; the old one has to stay.
  wall.GetTransform().SetPosition(engine::Vector3(0.0f, 1.5f, 30.0f));
  Frames(40);
  EXPECT_NEAR(player->DistToTargetInAimScope(), 19.5f, 1e-3f) << "not during a cutscene";
  player->InCG = false;
  world.Destroy(wall);
  Frames(40);
  EXPECT_EQ(player->DistToTargetInAimScope(), 0.0f) << "a miss reads 0";
}

// Bullets fly through a window, but the range finder reads the glass it looks through, as it
// reads anything else in the sight line, rather than 0 or what lies beyond.
TEST_F(PlayerTest, TheRangeFinderReadsTheGlassItLooksThrough) {
  MakePlayer();
  Box("Wall", engine::Vector3(0.0f, 1.5f, 40.0f), engine::Vector3(10.0f, 10.0f, 1.0f));
  // The pane is 0.04 thick, so its near face is at 19.98, while the wall behind would read 39.5.
  engine::SceneObject& glass = Box("Window", engine::Vector3(0.0f, 1.5f, 20.0f), engine::Vector3(4.0f, 4.0f, 0.04f));
  glass.SetLayer(engine::Layers::IndexOf("BulletThrough"));
  glass.SetTag("Glass");
  // If the name resolved to the default layer, the glass would be an ordinary box and the test
  // would show nothing about it.
  ASSERT_NE(glass.Layer(), engine::Layers::kDefault);
  player->Aim();
  Frames(2);
  EXPECT_NEAR(player->DistToTargetInAimScope(), 19.98f, 1e-3f);
}

TEST(PlayerLabels, ZoomFactorAndRangeReadAsTheScopeShowsThem) {
  struct Row {
    float fov;
    const char* zoom;
  };
  for (const Row& row : {Row{30.0f, "\u00d71"}, Row{20.0f, "\u00d72"}, Row{7.5f, "\u00d72"}, Row{5.0f, "\u00d73"}}) {
    EXPECT_EQ(Player::ZoomMultiText(row.fov), row.zoom) << row.fov;
  }
  struct Dist {
    float distance;
    const char* text;
  };
  // Halves go to the even neighbour: 12.5 reads 12 and 13.5 reads 14. These values are exact in a
  // float, so the result is not a matter of rounding error.
  for (const Dist& row : {Dist{12.5f, "12\u7c73"}, Dist{13.5f, "14\u7c73"}, Dist{0.0f, "0\u7c73"}, Dist{12.4f, "12\u7c73"},
                          Dist{12.6f, "13\u7c73"}, Dist{1499.5f, "1500\u7c73"}}) {
    EXPECT_EQ(Player::DistanceText(row.distance), row.text) << row.distance;
  }
}

TEST_F(PlayerTest, TheScopeOverlayIsDrawnOnlyWhileAiming) {
  MakePlayer();
  // Its near face is at 12.5 - 0.5 = 12, the range the label must show.
  Box("Wall", engine::Vector3(0.0f, 1.5f, 12.5f), engine::Vector3(10.0f, 10.0f, 1.0f));
  Frames(2);
  EXPECT_EQ(Gui().LastPass().Count(engine::GuiRecordKind::TEXTURE), 0);
  player->Aim();
  Frames(2);
  // Textures are recorded in drawing order, so the dot at index 1 lies over the scope. The count
  // is asserted first, since the records are then reached by index.
  const engine::GuiPass& pass = Gui().LastPass();
  ASSERT_EQ(pass.Count(engine::GuiRecordKind::TEXTURE), 2);
  const engine::GuiRecord* scope = &pass.records[0];
  EXPECT_EQ(scope->texture, player->_aimScopeTex.Get());
  EXPECT_EQ(scope->rect, engine::Rect(0.0f, 0.0f, 1280.0f, 720.0f));
  EXPECT_EQ(scope->scaleMode, engine::GuiScaleMode::SCALE_TO_FIT);
  const engine::GuiRecord* dot = &pass.records[1];
  EXPECT_EQ(dot->texture, player->_aimDotTex.Get());
  EXPECT_EQ(dot->color, engine::Color::Red());
  const engine::GuiRecord* zoom = pass.FindLabel("\u00d71");
  const engine::GuiRecord* dist = pass.FindLabel("12\u7c73");
  ASSERT_NE(zoom, nullptr);
  ASSERT_NE(dist, nullptr);
  EXPECT_TRUE(zoom->style.bold);
  EXPECT_EQ(zoom->style.fontSize, 12);
  EXPECT_EQ(zoom->style.alignment, engine::GuiAlignment::LOWER_RIGHT);
  EXPECT_EQ(dist->style.alignment, engine::GuiAlignment::UPPER_LEFT);
  EXPECT_EQ(dist->color, engine::Color::White());

  // The player is still aiming in both cases; the cutscene flag is cleared before the combat ends,
  // so each condition hides the overlay by itself.
  player->InCG = true;
  Frames(1);
  EXPECT_EQ(Gui().LastPass().Count(engine::GuiRecordKind::TEXTURE), 0);
  player->InCG = false;
  player->SetCombatFinished(true);
  Frames(1);
  EXPECT_EQ(Gui().LastPass().Count(engine::GuiRecordKind::TEXTURE), 0);
}

}  // namespace
}  // namespace worldtest
