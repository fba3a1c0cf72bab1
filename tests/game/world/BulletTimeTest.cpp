// Bullet time on a shooting range: started from inside a shot's firing, its three phases (the
// decoy's view, the ride on the bullet, the view of the hit) with the time scale and the fixed
// step following them, and every way it ends, each leaving cameras, time, the pooled bullet and
// the decoy as they were.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/math/Quaternion.h"
#include "framework/motion/Projectile.h"
#include "tests/game/world/BulletTimeWorld.h"

namespace worldtest {
namespace {

using engine::Vector3;

class BulletTimeTest : public BulletTimeWorld {
 protected:
  // Everything that bullet time changes, as it is before and must be after.
  struct Outside {
    float timeScale;
    float fixedStep;
    bool mainCam;
    bool gunCam;
    bool bulletTimeCam;
    bool blurOn;
    bool hasParent;
    friend bool operator==(const Outside&, const Outside&) = default;
    friend void PrintTo(const Outside& o, std::ostream* os) {
      *os << "scale " << o.timeScale << " fixed " << o.fixedStep << " main " << o.mainCam << " gun " << o.gunCam
          << " bt " << o.bulletTimeCam << " blur " << o.blurOn << " parent " << o.hasParent;
    }
  };
  Outside Now() {
    return {Clock().TimeScale(),
            Clock().FixedDeltaTime(),
            player->mainCam->Enabled(),
            player->gunCam->GetSceneObject().ActiveSelf(),
            camera->Enabled(),
            blur->Enabled(),
            camera->GetTransform().Parent() != nullptr};
  }

  // The world after its first frame, with the soldier rated for every shot.
  void Ready(float targetDistance) {
    target = &MakeTarget(targetDistance);
    world.Step();
    rated->rateOfShowBulletTimeOnHit = 100;
    before = Now();
  }
  // A shot that starts bullet time, and its bullet.
  engine::SceneObject& FireIntoBulletTime() {
    player->Fire();
    EXPECT_TRUE(bulletTime->InBulletTime()) << Errors();
    return *LastBullet();
  }
  // Steps until `done` holds, at most `frames`; the frames stepped.
  template <class Done>
  int StepUntil(Done done, int frames) {
    int n = 0;
    while (!done() && n < frames) {
      world.Step();
      ++n;
    }
    return n;
  }
  int SecondsOfFrames(float seconds) const { return static_cast<int>(seconds / kFrame + 0.5f); }
  bool Riding() const { return camera->GetTransform().Parent() != nullptr; }

  CountingHit* target = nullptr;
  Outside before{};
};

// ---- The whole shot ----------------------------------------------------------------------------------

TEST_F(BulletTimeTest, AFarShotRunsThePhasesInOrderAndLeavesEverythingAsItWas) {
  bulletTime->_timeScaleCurveFakeBullet = engine::AnimationCurve::Linear(0.0f, 0.02f, 1.0f, 0.01f);
  Ready(90.0f);
  ASSERT_EQ(before, (Outside{1.0f, 0.02f, true, true, false, false, false}));

  // Inside the firing: the player's cameras out, the decoy's view in, the curve's first scale.
  engine::SceneObject& bullet = FireIntoBulletTime();
  EXPECT_EQ(player->begins, 1);
  EXPECT_EQ(Now(), (Outside{0.02f, FixedStepFor(0.02f), false, false, true, false, false}));
  EXPECT_FLOAT_EQ(camera->fieldOfView, 55.0f);
  EXPECT_EQ(camera->GetTransform().Position(), fakeBulletCam->Position());
  engine::SceneObject* fake = bulletTime->FakeBullet();
  ASSERT_NE(fake, nullptr);
  EXPECT_TRUE(fake->ActiveSelf());
  EXPECT_EQ(fake->GetTransform().Position(), bulletTime->player3rd.muzzlePeerNoSilencer->Position());
  EXPECT_FALSE(MeshOf(bullet)->Enabled()) << "the real bullet flies unseen while the decoy shows";
  EXPECT_TRUE(modelAnimator->GetBool("Shoot"));

  // The decoy's phase: the scale follows the curve by real time, the fixed step keeps in
  // proportion, the decoy leaves the muzzle and the camera stays put.
  float realElapsed = 0.0f;
  int frames = 0;
  while (!Riding() && frames < 200) {
    const float t = realElapsed / 3.0f;
    world.Step();
    ++frames;
    realElapsed += kFrame;
    if (Riding()) break;
    ASSERT_NEAR(Clock().TimeScale(), 0.02f - 0.01f * t, 1e-4f) << "frame " << frames;
    ASSERT_FLOAT_EQ(Clock().FixedDeltaTime(), FixedStepFor(Clock().TimeScale()));
    ASSERT_EQ(camera->GetTransform().Position(), fakeBulletCam->Position());
  }
  EXPECT_NEAR(frames, 181, 1) << "3 s of real time at 60 frames a second";
  EXPECT_GT(fake->GetTransform().Position().z, bulletTime->player3rd.muzzlePeerNoSilencer->Position().z);

  // Riding the bullet: under its "BulletCamera", narrow, blurred, in extreme slow motion.
  ASSERT_TRUE(Riding());
  const int fixedBefore = counter->steps;
  const double realBefore = Clock().RealtimeSinceStartup();
  EXPECT_EQ(camera->GetTransform().Parent(), bullet.GetTransform().FindChild("BulletCamera"));
  EXPECT_EQ(camera->GetTransform().LocalPosition(), Vector3(0.0f));
  EXPECT_FLOAT_EQ(camera->fieldOfView, 30.0f);
  EXPECT_TRUE(blur->Enabled());
  EXPECT_FLOAT_EQ(Clock().TimeScale(), 0.01f);
  EXPECT_FLOAT_EQ(Clock().FixedDeltaTime(), FixedStepFor(0.01f));
  EXPECT_FALSE(fake->ActiveSelf());
  EXPECT_TRUE(MeshOf(bullet)->Enabled());

  // The hit: 5 units back along the line of fire, looking at it, no blur, still slowed.
  frames = StepUntil([&] { return !target->hits.empty(); }, 1200);
  ASSERT_EQ(target->hits.size(), 1u) << "no hit after " << frames << " frames";
  const Vector3 hit = bulletTime->HitPoint();
  const Vector3 view = camera->GetTransform().Position();
  EXPECT_EQ(camera->GetTransform().Parent(), nullptr);
  EXPECT_NEAR(glm::distance(view, hit), 5.0f, 1e-3f);
  EXPECT_LT(view.z, hit.z) << "on the shooter's side of the hit";
  EXPECT_GT(glm::dot(camera->GetTransform().Forward(), glm::normalize(hit - view)), 0.9999f);
  EXPECT_FALSE(blur->Enabled());
  EXPECT_FLOAT_EQ(Clock().TimeScale(), 0.01f);
  EXPECT_FALSE(bullet.ActiveSelf()) << "the bullet went back to its pool";

  // Held for 3 s of real time, then everything is back.
  const int hold = StepUntil([&] { return !bulletTime->InBulletTime(); }, 400);
  EXPECT_NEAR(hold, SecondsOfFrames(3.0f), 1);
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(player->ends, 1);
  EXPECT_FALSE(fake->ActiveSelf());
  EXPECT_TRUE(MeshOf(bullet)->Enabled());

  // The fixed step shrank with the time scale: physics kept its 50 steps per second of real
  // time from the ride to the end (at a fixed step of 0.02 s of game time it would have taken a
  // handful). Measured from the ride: the game time owed at the start, from before the slow
  // motion, is made up once in the finer steps.
  const double realTime = Clock().RealtimeSinceStartup() - realBefore;
  EXPECT_NEAR((counter->steps - fixedBefore) / realTime, 50.0, 1.0)
      << counter->steps - fixedBefore << " steps in " << realTime << " s";
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors();
}

TEST_F(BulletTimeTest, TheUIIsToldOnceOfTheStartAndOnceOfTheEnd) {
  AddUI();
  Ready(90.0f);
  FireIntoBulletTime();
  player->Fire();  // refused while it runs
  EXPECT_EQ(beginsSent, 1);
  EXPECT_EQ(endsSent, 0);
  bulletTime->StopBulletTime();
  bulletTime->StopBulletTime();
  EXPECT_EQ(beginsSent, 1);
  EXPECT_EQ(endsSent, 1);
}

TEST_F(BulletTimeTest, TheModelShowsThePlayersSilencerPoseAndAim) {
  player->useSilencer = true;
  player->agentPose = AgentPose::CROUCH;
  Ready(90.0f);
  EXPECT_TRUE(bulletTime->player3rd.silencer->ActiveSelf());
  EXPECT_FLOAT_EQ(modelAnimator->GetFloat("AgentPose"), 1.0f) << "a plain number, not halved";
  EXPECT_FLOAT_EQ(modelAnimator->GetFloat("VerticalAngleToTarget"), 4.0f);
  FireIntoBulletTime();
  // The decoy leaves the muzzle of the silencer.
  EXPECT_EQ(bulletTime->FakeBullet()->GetTransform().Position(), bulletTime->player3rd.muzzlePeerSilencer->Position());
}

// ---- When it starts ----------------------------------------------------------------------------------

struct StartCase {
  const char* name;
  float distance;  // from the bullet to the predicted hit point
  bool bullet;     // a bullet is given
  bool target;     // a target is given
  bool starts;
  friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

class StartTest : public BulletTimeTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartTest, OnlyAHitFartherThanTheLimitStartsIt) {
  const StartCase& c = GetParam();
  world.Step();
  engine::SceneObject& bullet = world.CreateObject("Bullet");
  engine::SceneObject& aim = world.CreateObject("Aim");
  bulletTime->StartBulletTime(c.bullet ? &bullet.GetTransform() : nullptr, c.target ? &aim : nullptr,
                              Vector3(0.0f, 0.0f, c.distance));
  EXPECT_EQ(bulletTime->InBulletTime(), c.starts);
  EXPECT_EQ(camera->Enabled(), c.starts);
  EXPECT_EQ(player->begins, c.starts ? 1 : 0);
  EXPECT_EQ(Clock().TimeScale() != 1.0f, c.starts);
}

const StartCase kStartCases[] = {
    {"AtTheLimit", 70.0f, true, true, false},
    {"JustPastTheLimit", 70.01f, true, true, true},
    {"Near", 40.0f, true, true, false},
    {"NoBullet", 100.0f, false, true, false},
    {"NoTarget", 100.0f, true, false, false},
};

INSTANTIATE_TEST_SUITE_P(BulletTime, StartTest, ::testing::ValuesIn(kStartCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BulletTimeTest, ANearShotDoesNotStartIt) {
  Ready(60.0f);
  player->Fire();
  EXPECT_FALSE(bulletTime->InBulletTime());
  EXPECT_EQ(Now(), before);
  StepUntil([&] { return !target->hits.empty(); }, 60);
  EXPECT_EQ(target->hits.size(), 1u);
  EXPECT_EQ(Now(), before);
}

TEST_F(BulletTimeTest, ASecondBulletNeitherStartsItAgainNorMovesTheCamera) {
  world.Step();
  engine::SceneObject& first = world.CreateObject("First");
  engine::SceneObject& second = world.CreateObject("Second");
  engine::SceneObject& aim = world.CreateObject("Aim");
  bulletTime->StartBulletTime(&first.GetTransform(), &aim, Vector3(0.0f, 0.0f, 100.0f));
  bulletTime->StartBulletTime(&second.GetTransform(), &aim, Vector3(0.0f, 0.0f, 200.0f));
  EXPECT_EQ(bulletTime->FollowedBullet(), &first.GetTransform());
  EXPECT_EQ(player->begins, 1);
  const Vector3 view = camera->GetTransform().Position();
  bulletTime->OnTargetHit(&second.GetTransform(), &aim, Vector3(0.0f, 0.0f, 50.0f));
  EXPECT_EQ(camera->GetTransform().Position(), view);
  // Nor does its end of flight stop the first one's.
  bulletTime->StopBulletTime(&second.GetTransform());
  EXPECT_TRUE(bulletTime->InBulletTime());
}

// ---- How it ends -------------------------------------------------------------------------------------

TEST_F(BulletTimeTest, ABulletFlyingPastTheExpectedDistanceIsAMiss) {
  bulletTime->_timeScaleCurveFakeBullet = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.01f);
  bulletTime->_timeScaleBullet = 0.1f;  // 80 units a second of real time
  Ready(90.0f);
  engine::SceneObject& bullet = FireIntoBulletTime();
  const float expected = glm::distance(kMuzzle, bullet.GetComponent<Daruvex::Movement::Projectile>()->PredictTrajectoryTrace().back());
  target->GetSceneObject().SetActive(false);  // the shot goes wide of where it was predicted to hit
  StepUntil([&] { return !bulletTime->InBulletTime(); }, 600);
  ASSERT_FALSE(bulletTime->InBulletTime());
  const float flown = glm::distance(bullet.GetTransform().Position(), kMuzzle);
  EXPECT_GT(flown, expected + 5.0f);
  EXPECT_LT(flown, expected + 5.0f + 3.0f) << "stopped as soon as it passed";
  EXPECT_EQ(Now(), before);
}

// Stopped while the decoy still flies (a cutscene, a miss, the bullet's range): the pooled bullet
// is visible again for its next shot and the decoy is put away.
struct FakePhaseEndCase {
  const char* name;
  float targetDistance;
  float range;       // of the bullet in flight (0: the weapon's)
  float curveScale;  // the decoy phase's constant time scale
  bool cutscene;     // stopped from outside after a few frames
  friend void PrintTo(const FakePhaseEndCase& c, std::ostream* os) { *os << c.name; }
};

class FakePhaseEndTest : public BulletTimeTest, public ::testing::WithParamInterface<FakePhaseEndCase> {};

TEST_P(FakePhaseEndTest, LeavesTheBulletVisibleAndTheDecoyAway) {
  const FakePhaseEndCase& c = GetParam();
  bulletTime->_timeScaleCurveFakeBullet = engine::AnimationCurve::Constant(0.0f, 1.0f, c.curveScale);
  Ready(c.targetDistance);
  engine::SceneObject& bullet = FireIntoBulletTime();
  // Shortened in flight: a shorter range at the firing would predict no hit at all.
  if (c.range > 0.0f) bullet.GetComponent<Daruvex::Movement::Projectile>()->maxRange = c.range;
  if (!c.cutscene) target->GetSceneObject().SetActive(false);
  StepUntil([&] { return c.cutscene || !bulletTime->InBulletTime(); }, 10);
  if (c.cutscene) {
    world.StepFrames(10);
    bulletTime->StopBulletTime();
  }
  StepUntil([&] { return !bulletTime->InBulletTime(); }, 170);
  ASSERT_FALSE(bulletTime->InBulletTime());
  ASSERT_FALSE(Riding());
  EXPECT_EQ(Now(), before);
  EXPECT_TRUE(MeshOf(bullet)->Enabled());
  EXPECT_FALSE(bulletTime->FakeBullet()->ActiveSelf());

  // Its next shot from the pool is the same instance, and shows.
  StepUntil([&] { return bullets->FlyingBullets().empty(); }, 600);
  target->GetSceneObject().SetActive(true);
  engine::SceneObject& next = FireIntoBulletTime();
  EXPECT_EQ(&next, &bullet);
  bulletTime->StopBulletTime();
  EXPECT_TRUE(MeshOf(next)->Enabled());
}

const FakePhaseEndCase kFakePhaseEnds[] = {
    {"Cutscene", 90.0f, 0.0f, 0.01f, true},
    {"Miss", 71.0f, 0.0f, 0.1f, false},
    {"RangeLimit", 90.0f, 75.0f, 0.1f, false},
};

INSTANTIATE_TEST_SUITE_P(BulletTime, FakePhaseEndTest, ::testing::ValuesIn(kFakePhaseEnds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BulletTimeTest, AHitBeforeTheDecoysTimeIsUpShowsTheHitAndNothingElse) {
  bulletTime->_timeScaleCurveFakeBullet = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.5f);
  Ready(90.0f);
  engine::SceneObject& bullet = FireIntoBulletTime();
  StepUntil([&] { return !target->hits.empty(); }, 170);
  ASSERT_EQ(target->hits.size(), 1u) << "the bullet should hit within the decoy's 3 s";
  EXPECT_FALSE(bulletTime->FakeBullet()->ActiveSelf());
  EXPECT_TRUE(MeshOf(bullet)->Enabled());
  const Vector3 view = camera->GetTransform().Position();
  // Past the decoy's 3 s the view stays on the hit, slowed as the hit wants it.
  int frames = 0;
  while (bulletTime->InBulletTime() && frames++ < 170) {
    world.Step();
    ASSERT_FALSE(Riding()) << "frame " << frames;
    ASSERT_FALSE(blur->Enabled());
    ASSERT_FLOAT_EQ(Clock().TimeScale(), 0.01f);
    ASSERT_EQ(camera->GetTransform().Position(), view);
  }
  StepUntil([&] { return !bulletTime->InBulletTime(); }, 60);
  EXPECT_FALSE(bulletTime->InBulletTime());
  EXPECT_EQ(Now(), before);
}

// The hit view, driven directly: a bare bullet object at the muzzle's end of a 100-unit line.
class HitViewTest : public BulletTimeTest {
 protected:
  HitViewTest() {
    world.Step();
    before = Now();
    bullet = &world.CreateObject("Bullet").GetTransform();
    aim = &world.CreateObject("Aim");
    bulletTime->StartBulletTime(bullet, aim, Vector3(0.0f, 0.0f, 100.0f));
  }
  // The bullet arrives at `z` and hits `what` there.
  void HitAt(float z, engine::SceneObject* what) {
    bullet->SetPosition(Vector3(0.0f, 0.0f, z));
    bulletTime->OnTargetHit(bullet, what, Vector3(0.0f, 0.0f, z));
  }
  engine::Transform* bullet = nullptr;
  engine::SceneObject* aim = nullptr;
};

TEST_F(HitViewTest, AHitOnAnotherObjectIsLoggedAndHeldAsLong) {
  engine::SceneObject& crate = world.CreateObject("Crate");
  HitAt(60.0f, &crate);
  EXPECT_EQ(log.CountContaining(engine::LogKind::INFO, "hit the different target Crate, expected target Aim"), 1);
  EXPECT_EQ(camera->GetTransform().Position(), Vector3(0.0f, 0.0f, 55.0f));
  world.StepFrames(SecondsOfFrames(3.0f) - 2);
  EXPECT_TRUE(bulletTime->InBulletTime());
  world.StepFrames(3);
  EXPECT_FALSE(bulletTime->InBulletTime());
  EXPECT_EQ(Now(), before);
}

TEST_F(HitViewTest, APassedHitIsNotAMissWhenTheBulletFliesOn) {
  HitAt(60.0f, aim);
  EXPECT_EQ(log.CountContaining(engine::LogKind::INFO, "hit the different target"), 0);
  // Through a pane and on, far past the expected distance: the hit view holds its 3 s.
  bullet->SetPosition(Vector3(0.0f, 0.0f, 150.0f));
  world.StepFrames(SecondsOfFrames(3.0f) - 2);
  EXPECT_TRUE(bulletTime->InBulletTime());
  EXPECT_EQ(camera->GetTransform().Position(), Vector3(0.0f, 0.0f, 55.0f));
  world.StepFrames(3);
  EXPECT_FALSE(bulletTime->InBulletTime());
}

TEST_F(HitViewTest, AStopFromOutsideEndsTheHoldAndItsTimerWithIt) {
  HitAt(60.0f, aim);
  world.StepFrames(SecondsOfFrames(1.0f));
  bulletTime->StopBulletTime();  // a combat result
  EXPECT_EQ(Now(), before);
  // The same pooled bullet followed again: the first hold's timer must not end this one.
  bulletTime->StartBulletTime(bullet, aim, Vector3(0.0f, 0.0f, 200.0f));
  ASSERT_TRUE(bulletTime->InBulletTime());
  world.StepFrames(SecondsOfFrames(2.5f));
  EXPECT_TRUE(bulletTime->InBulletTime());
  EXPECT_EQ(player->ends, 1);
}

TEST_F(HitViewTest, StoppingForAnotherBulletChangesNothing) {
  engine::SceneObject& other = world.CreateObject("Other");
  bulletTime->StopBulletTime(&other.GetTransform());
  EXPECT_TRUE(bulletTime->InBulletTime());
  EXPECT_TRUE(camera->Enabled());
  bulletTime->StopBulletTime(bullet);
  EXPECT_FALSE(bulletTime->InBulletTime());
}

TEST_F(BulletTimeTest, ACutsceneWhileRidingRestoresEverythingAtOnce) {
  bulletTime->_timeScaleCurveFakeBullet = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.01f);
  Ready(150.0f);
  engine::SceneObject& bullet = FireIntoBulletTime();
  StepUntil([&] { return Riding(); }, 200);
  ASSERT_TRUE(Riding());
  world.StepFrames(10);
  // As a cutscene clip finds it and stops it.
  BulletTimeSwitch* bySwitch = world.FindObjectOfType<BulletTimeSwitch>();
  ASSERT_EQ(bySwitch, bulletTime);
  bySwitch->StopBulletTime();
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(player->ends, 1);
  // The camera left the bullet, which flies on to its hit without it.
  EXPECT_TRUE(bullet.ActiveSelf());
  EXPECT_EQ(camera->GetTransform().Parent(), nullptr);
}

TEST_F(BulletTimeTest, AStageUnloadedInTheSlowMotionLeavesTimeAtFullSpeed) {
  Ready(90.0f);
  FireIntoBulletTime();
  world.StepFrames(10);
  ASSERT_LT(Clock().TimeScale(), 1.0f);
  world.UnloadScene(world.ActiveScene());
  EXPECT_FLOAT_EQ(Clock().TimeScale(), 1.0f);
  EXPECT_FLOAT_EQ(Clock().FixedDeltaTime(), engine::Clock::kDefaultFixedDeltaTime);
  world.StepFrames(2);
}

}  // namespace
}  // namespace worldtest
