// The behaviours on the characters' animator states, on the game's own controller documents
// (Animators/Npc, NpcPistol, NpcRpg): each state is played on a soldier made from its template and
// stepped to chosen normalized times, and what its behaviours do is read from the world.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Physics.h"
#include "game/world/ArrowMgr.h"
#include "game/world/Cover.h"
#include "game/world/Sensor.h"
#include "game/world/ShootData.h"
#include "game/world/Villain.h"
#include "game/world/WeaponData.h"
#include "tests/game/world/CombatWorld.h"

namespace worldtest {
namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr float kFrame = 1.0f / 30.0f;

bool Near(const Vector3& a, const Vector3& b, float eps = 1e-3f) { return engine::Distance(a, b) < eps; }
bool Near(const Quaternion& a, const Quaternion& b) { return std::fabs(engine::Dot(a, b)) > 1.0f - 1e-5f; }

class StateBehavioursTest : public CombatWorld {
 protected:
  StateBehavioursTest() {
    world.SetFrameDelta(kFrame);
    world.GetClock().SetMaximumDeltaTime(2.0f);  // single steps to chosen normalized times
  }

  // A soldier of the template at the origin facing +z, in combat, playing `controller` (the
  // template's own when empty), with `weapon` found before its first frame.
  Npc& Soldier(const std::string& controller = "", WeaponType weapon = WeaponType::AUTO_RIFLE) {
    Npc& npc = SpawnAs<Npc>("Soldier", Vector3(0.0f));
    npc.weaponType = weapon;
    if (!controller.empty()) {
      npc.Animator()->SetController(engine::AnimationSystem::Of(world).LoadController("Animators/" + controller));
    }
    world.Step();
    npc.DoCombat();
    return npc;
  }
  // Something to aim at with no body: bullets fly past it to their range.
  Marksman& Mark(const Vector3& at) {
    engine::SceneObject& o = world.CreateObject("Mark");
    o.GetTransform().SetPosition(at);
    return o.AddComponent<Marksman>();
  }

  static int Layer(Npc& npc, const char* layer) { return npc.Animator()->GetLayerIndex(layer); }
  static engine::StateInfo State(Npc& npc, const char* layer) {
    return npc.Animator()->GetCurrentStateInfo(Layer(npc, layer));
  }
  // Plays the state from its start; the step that enters it moves its time on only a little.
  void Enter(Npc& npc, const char* layer, const char* state) {
    npc.Animator()->Play(state, Layer(npc, layer), 0.0f);
    world.Step(0.001f);
    ASSERT_TRUE(State(npc, layer).IsName(state)) << state;
  }
  // One step that brings the state's normalized time to `nt`: its update sees that time.
  void StepTo(Npc& npc, const char* layer, float nt) {
    const engine::StateInfo s = State(npc, layer);
    world.Step(std::max(0.0f, (nt - s.normalizedTime) * s.length));
  }
  // Steps until the layer plays `state` with no transition.
  bool StepUntilIn(Npc& npc, const char* layer, const char* state, int frames = 120) {
    for (int i = 0; i < frames; ++i) {
      if (State(npc, layer).IsName(state) && !npc.Animator()->IsInTransition(Layer(npc, layer))) return true;
      world.Step();
    }
    return false;
  }
  int Flying() const { return static_cast<int>(bullets->FlyingBullets().size()); }
  int OneShots(const char* clip) {
    return engine::AudioSystem::Of(world).Recorder()->Count(engine::AudioEventKind::ONE_SHOT, clip);
  }
  int Warnings() const { return log.Count(engine::LogKind::WARNING); }
  void SetCover(Npc& npc, CoverStatus status, const Vector3& at = Vector3(0.0f),
                const Quaternion& rotation = engine::QuaternionIdentity()) {
    engine::SceneObject& point = world.CreateObject("CoverPoint");
    point.GetTransform().SetPositionAndRotation(at, rotation);
    point.AddComponent<Cover>().coverStatus = status;
    npc.cover = &point;
  }
};

// ---- The shot schedule ------------------------------------------------------------------------

struct Shooter {
  const char* name;
  const char* controller;
  WeaponType weapon;
  CoverStatus cover;
  const char* state;
  const char* sound;
  bool soundPerShot;
};

struct Schedule {
  const char* name;
  std::vector<float> times;         // the shoot data's normalized times
  std::vector<float> updates;       // the state's normalized time at each update
  std::vector<int> shots;           // shots fired in each of those updates
  bool target = true;
  bool hit = false;
};

TEST_F(StateBehavioursTest, ShootersFireAtTheShootDatasTimesAtMostOneAStep) {
  const Shooter shooters[] = {
      {"standing rifle", "", WeaponType::AUTO_RIFLE, CoverStatus::NONE, "StandShoot", "RifleShot", false},
      {"rifle leaning out", "", WeaponType::AUTO_RIFLE, CoverStatus::RIGHT_CORNER, "ShootCoverRight", "RifleShot", false},
      {"pistol at a corner", "NpcPistol", WeaponType::PISTOL, CoverStatus::LEFT_CORNER, "ShootCoverLeft", "PistolShot",
       true},
  };
  const Schedule schedules[] = {
      {"two times passed in one step leave in two steps", {0.2f, 0.6f}, {0.1f, 0.7f, 0.8f}, {0, 1, 1}},
      {"left before the last time: fewer shots", {0.2f, 0.6f}, {0.1f, 0.3f, 0.5f}, {0, 1, 0}},
      {"nothing after the list is done", {0.2f, 0.6f}, {0.25f, 0.65f, 0.9f, 1.0f, 1.0f}, {1, 1, 0, 0, 0}},
      {"no target", {0.2f, 0.6f}, {0.3f, 0.7f}, {0, 0}, false},
      {"HIT", {0.2f, 0.6f}, {0.3f, 0.7f}, {0, 0}, true, true},
  };
  for (const Shooter& shooter : shooters) {
    SCOPED_TRACE(shooter.name);
    Npc& npc = Soldier(shooter.controller, shooter.weapon);
    Marksman& mark = Mark(Vector3(0.0f, 1.0f, 40.0f));
    if (shooter.cover != CoverStatus::NONE) SetCover(npc, shooter.cover);
    ShootData* data = npc.ShootData();
    ASSERT_NE(data, nullptr);
    ASSERT_NE(npc.weaponData, nullptr);
    npc.weaponData->range = 1e6f;  // every bullet of the test is still in flight at its end
    for (const Schedule& c : schedules) {
      SCOPED_TRACE(c.name);
      data->shootNormalizedTimes = c.times;
      npc.target = c.target ? &mark : nullptr;
      npc.agentState = c.hit ? AgentState::HIT : AgentState::COMBAT;
      const int soundsBefore = OneShots(shooter.sound);
      Enter(npc, "Shoot", shooter.state);
      std::vector<int> shots;
      int fired = 0;
      for (float nt : c.updates) {
        const int before = Flying();
        StepTo(npc, "Shoot", nt);
        shots.push_back(Flying() - before);
        fired += shots.back();
      }
      EXPECT_EQ(shots, c.shots);
      // The burst is heard once as it starts; the pistol with every shot.
      const int sounds = OneShots(shooter.sound) - soundsBefore;
      if (shooter.soundPerShot) {
        EXPECT_EQ(sounds, fired);
      } else {
        EXPECT_EQ(sounds, 1);
      }
    }
    // Entered again, the count starts over.
    npc.target = &mark;
    npc.agentState = AgentState::COMBAT;
    data->shootNormalizedTimes = {0.2f};
    Enter(npc, "Shoot", shooter.state);
    const int before = Flying();
    StepTo(npc, "Shoot", 0.3f);
    EXPECT_EQ(Flying() - before, 1);
    world.DestroyImmediate(npc.GetSceneObject());
    world.DestroyImmediate(mark.GetSceneObject());
  }
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors();
}

TEST_F(StateBehavioursTest, AShotLeavesTheMuzzleForTheTargetWithinTheScatterWithItsFlashAndCase) {
  Npc& npc = Soldier();
  Marksman& mark = Mark(Vector3(10.0f, 1.0f, 40.0f));
  npc.target = &mark;
  npc.ShootData()->shootNormalizedTimes = {0.2f};
  Enter(npc, "Shoot", "StandShoot");
  StepTo(npc, "Shoot", 0.1f);
  // Facing the target, level.
  Vector3 toMark = mark.GetTransform().Position() - npc.GetTransform().Position();
  toMark.y = 0.0f;
  EXPECT_TRUE(Near(npc.GetTransform().Forward(), engine::Normalized(toMark)));
  const int shells = ActiveShells();
  const Vector3 muzzle = npc.MuzzlePeer()->Position();
  StepTo(npc, "Shoot", 0.25f);
  ASSERT_EQ(Flying(), 1);
  EXPECT_TRUE(npc.MuzzleFlash()->ActiveSelf());
  EXPECT_EQ(ActiveShells(), shells + 1);
  world.Step();
  const Vector3 flown = bullets->FlyingBullets()[0]->GetTransform().Position() - muzzle;
  const Vector3 aim = mark.GetTransform().Position() - muzzle;
  // Within the scatter's angle (0.3 units at about 41 units) of the line to the target.
  EXPECT_LT(engine::Angle(flown, aim), std::atan(0.3f / 41.0f) * 57.3f + 0.05f);
}

// ---- Rockets ----------------------------------------------------------------------------------

TEST_F(StateBehavioursTest, TheLauncherWarnsFiresItsShownRocketAndShowsItAgainOnceReloaded) {
  ArrowMgr& arrows = MakeArrows(ArrowType::TIMER, "ArrowTimer");

  Npc& npc = Soldier("NpcRpg", WeaponType::RPG);
  Marksman& mark = Mark(Vector3(0.0f, 1.0f, 40.0f));
  npc.target = &mark;
  engine::SceneObject& fake = world.CreateObject("FakeRocket", npc.GetTransform());
  fake.GetTransform().SetLocalPosition(Vector3(0.3f, 1.5f, 0.5f));
  npc.fakeRocket = &fake;
  auto rockets = [&] {
    int n = 0;
    world.ForEachRoot([&](engine::SceneObject& o) { n += o.Name().rfind("Rocket", 0) == 0 ? 1 : 0; });
    return n;
  };

  struct Case {
    const char* name;
    bool shown;  // the launcher carries its rocket
    int rocketsFired;
  };
  for (const Case c : {Case{"rocket shown", true, 1}, Case{"rocket hidden", false, 0}}) {
    SCOPED_TRACE(c.name);
    fake.SetActive(c.shown);
    const int warnings = Warnings();
    const int before = rockets();
    Enter(npc, "Shoot", "StandShoot");
    // Raised: the timer marker over him; no combat screen here, which is said once.
    EXPECT_TRUE(arrows.HasArrow(npc.GetSceneObject()));
    EXPECT_EQ(Warnings() - warnings, c.shown ? 1 : 0);
    StepTo(npc, "Shoot", 0.4f);
    EXPECT_EQ(rockets(), before);
    const int shells = ActiveShells();
    npc.HideMuzzleFlash();
    StepTo(npc, "Shoot", 0.5f);  // the shoot data's 0.45
    EXPECT_EQ(rockets() - before, c.rocketsFired);
    EXPECT_FALSE(fake.ActiveSelf());
    EXPECT_TRUE(npc.MuzzleFlash()->ActiveSelf()) << "the flash shows either way";
    EXPECT_EQ(ActiveShells(), shells + 1);
    // Lowered, the marker goes; reloaded, the rocket is back on the launcher.
    ASSERT_TRUE(StepUntilIn(npc, "Shoot", "Reload"));
    EXPECT_FALSE(arrows.HasArrow(npc.GetSceneObject()));
    EXPECT_FALSE(fake.ActiveSelf());
    ASSERT_TRUE(StepUntilIn(npc, "Shoot", "Aim"));
    EXPECT_TRUE(fake.ActiveSelf());
  }
}

// ---- Leaning out of a corner cover ----------------------------------------------------------------

TEST_F(StateBehavioursTest, CornerStatesLeanOutOfTheCoverAndBack) {
  struct Case {
    const char* side;
    CoverStatus status;
    float along;  // times the cover's right vector
    float turn;   // degrees about the cover's up
  };
  const Vector3 at(2.0f, 0.0f, 3.0f);
  const Quaternion rotation = engine::Euler(0.0f, 30.0f, 0.0f);
  for (const Case& c : {Case{"Right", CoverStatus::RIGHT_CORNER, -0.5f, -100.0f},
                        Case{"Left", CoverStatus::LEFT_CORNER, 1.0f, 150.0f}}) {
    SCOPED_TRACE(c.side);
    Npc& npc = Soldier();
    SetCover(npc, c.status, at, rotation);
    const engine::Transform& cover = npc.cover->GetTransform();
    const Vector3 leanPos = at + cover.Right() * c.along;
    const Quaternion leanRot = rotation * engine::AngleAxis(c.turn, engine::Vec3::up);
    engine::Transform& self = npc.GetTransform();
    const std::string side = c.side;

    Enter(npc, "Shoot", ("ShootCover" + side + "Start").c_str());
    StepTo(npc, "Shoot", 0.5f);
    EXPECT_TRUE(Near(self.Position(), engine::Lerp(at, leanPos, 0.5f)));
    EXPECT_TRUE(Near(self.Rotation(), engine::Slerp(rotation, leanRot, 0.5f)));
    // The start state over, he stands in the lean pose and fires from it.
    ASSERT_TRUE(StepUntilIn(npc, "Shoot", ("ShootCover" + side).c_str()));
    EXPECT_TRUE(Near(self.Position(), leanPos));
    EXPECT_TRUE(Near(self.Rotation(), leanRot));

    Enter(npc, "Shoot", ("ShootCover" + side + "End").c_str());
    EXPECT_TRUE(Near(self.Position(), leanPos));
    StepTo(npc, "Shoot", 0.5f);
    EXPECT_TRUE(Near(self.Position(), engine::Lerp(leanPos, at, 0.5f)));
    EXPECT_TRUE(Near(self.Rotation(), engine::Slerp(leanRot, rotation, 0.5f)));
    ASSERT_TRUE(StepUntilIn(npc, "Shoot", "Aim"));
    EXPECT_TRUE(Near(self.Position(), at));
    EXPECT_TRUE(Near(self.Rotation(), rotation));

    // Without a cover nothing moves.
    npc.cover = nullptr;
    self.SetPositionAndRotation(Vector3(-4.0f, 0.0f, 0.0f), engine::QuaternionIdentity());
    Enter(npc, "Shoot", ("ShootCover" + side + "Start").c_str());
    StepTo(npc, "Shoot", 0.5f);
    EXPECT_TRUE(Near(self.Position(), Vector3(-4.0f, 0.0f, 0.0f)));
    world.DestroyImmediate(npc.GetSceneObject());
  }
}

// ---- Vertical aiming ----------------------------------------------------------------------------

TEST_F(StateBehavioursTest, CombatPointsTheUpperBodyAtATargetInLine) {
  struct Case {
    const char* name;
    Vector3 target;
    float moving;
    bool wall;  // something between them
    float weightBefore;
    float weightAfter;
    float angle;  // "VerticalAngleToTarget" after; NAN: left as it was (-9)
  };
  const float kLeft = NAN;
  const Case cases[] = {
      {"straight up", Vector3(0.0f, 30.0f, 0.0f), 0.0f, false, 0.0f, 1.0f, 1.0f},
      {"level", Vector3(0.0f, 0.0f, 20.0f), 0.0f, false, 0.0f, 1.0f, 0.0f},
      {"half up", Vector3(0.0f, 20.0f, 20.0f), 0.0f, false, 1.0f, 1.0f, 0.5f},
      {"a third down", Vector3(0.0f, -20.0f, 34.641f), 0.0f, false, 0.0f, 1.0f, -1.0f / 3.0f},
      {"moving", Vector3(0.0f, 0.0f, 20.0f), 1.0f, false, 1.0f, 0.0f, kLeft},
      {"out of line, weighed in", Vector3(0.0f, 0.0f, 20.0f), 0.0f, true, 1.0f, 1.0f, kLeft},
      {"out of line, weighed out", Vector3(0.0f, 0.0f, 20.0f), 1.0f, true, 0.0f, 0.0f, kLeft},
  };
  Npc& npc = Soldier();
  npc.verticalPointerToTarget = true;
  Marksman& mark = MakeMarksman(Vector3(0.0f));
  npc.target = &mark;
  engine::Animator& animator = *npc.Animator();
  const int layer = Layer(npc, "PointerToTarget");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mark.GetTransform().SetPosition(c.target);
    engine::SceneObject* wall = c.wall ? &Box("Wall", Vector3(0.0f, 1.5f, 10.0f), Vector3(6.0f, 6.0f, 0.5f)) : nullptr;
    // Turned away, so that his own arms and gun are out of the line from his head.
    npc.GetTransform().SetRotation(engine::Euler(0.0f, 180.0f, 0.0f));
    engine::Physics::SyncTransforms();
    animator.SetLayerWeight(layer, c.weightBefore);
    animator.SetFloat("Moving", c.moving);
    animator.SetFloat("VerticalAngleToTarget", -9.0f);
    world.Step();
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(layer), c.weightAfter);
    if (std::isnan(c.angle)) {
      EXPECT_FLOAT_EQ(animator.GetFloat("VerticalAngleToTarget"), -9.0f);
    } else {
      EXPECT_NEAR(animator.GetFloat("VerticalAngleToTarget"), c.angle, 1e-4f);
      if (c.target.z != 0.0f) {
        EXPECT_TRUE(Near(npc.GetTransform().Forward(), Vector3(0.0f, 0.0f, 1.0f)));
      }
    }
    if (wall != nullptr) world.DestroyImmediate(*wall);
  }
}

// ---- Turns --------------------------------------------------------------------------------------

TEST_F(StateBehavioursTest, TurnsFaceTheTargetOverTimeOrStepAwayFromIt) {
  Npc& npc = Soldier();
  Marksman& mark = Mark(Vector3(10.0f, 0.0f, 0.0f));
  npc.target = &mark;
  engine::Transform& self = npc.GetTransform();

  // Aiming faces the target at once.
  Enter(npc, "Shoot", "Aim");
  world.Step();
  EXPECT_TRUE(Near(self.Forward(), Vector3(1.0f, 0.0f, 0.0f)));

  // The turn to the target goes on as the state plays: half way at half its turn time.
  npc.Animator()->Play("Null", Layer(npc, "Shoot"));
  self.SetForward(Vector3(0.0f, 0.0f, 1.0f));
  Enter(npc, "Base", "TurnToTarget");
  StepTo(npc, "Base", 0.5f);
  EXPECT_TRUE(Near(self.Forward(), engine::Normalized(Vector3(1.0f, 0.0f, 1.0f))));
  StepTo(npc, "Base", 1.0f);
  EXPECT_TRUE(Near(self.Forward(), Vector3(1.0f, 0.0f, 0.0f)));

  // Turning to move: 30 degrees past away from the target, no faster than a unit a second.
  const Vector3 dir = engine::AngleAxis(30.0f, engine::Vec3::up) * Vector3(-1.0f, 0.0f, 0.0f);
  Enter(npc, "Base", "TurnToMove");
  world.StepFrames(15);
  EXPECT_TRUE(Near(self.Forward(), dir));
  const float moved = engine::Distance(self.Position(), Vector3(0.0f));
  EXPECT_GT(moved, 0.4f);
  EXPECT_LE(moved, 0.5f + 0.0011f);
  EXPECT_TRUE(Near(engine::Normalized(self.Position()), dir));
  // Frozen once HIT or escaped.
  for (AgentState frozen : {AgentState::HIT, AgentState::ESCAPED}) {
    npc.agentState = frozen;
    const Vector3 stays = self.Position();
    world.StepFrames(5);
    EXPECT_TRUE(Near(self.Position(), stays)) << ToString(frozen);
  }
  // Entered without a target it stands, and says so.
  npc.agentState = AgentState::COMBAT;
  npc.target = nullptr;
  const int warnings = Warnings();
  const Vector3 stays = self.Position();
  Enter(npc, "Base", "TurnToMove");
  world.StepFrames(5);
  EXPECT_TRUE(Near(self.Position(), stays));
  EXPECT_EQ(Warnings() - warnings, 1);
}

// ---- Barks, the shooting layer's rest ------------------------------------------------------------

TEST_F(StateBehavioursTest, CallingAnAlertBarksOnceAVisitPastItsMiddle) {
  Npc& npc = Soldier();
  Npc& near = SpawnAs<Npc>("Soldier", Vector3(0.0f, 0.0f, 10.0f));
  Npc& far = SpawnAs<Npc>("Soldier", Vector3(0.0f, 0.0f, 25.0f));
  world.Step();
  Hear* hearing = near.GetSceneObject().GetComponentInChildren<Hear>();
  Hear* farHearing = far.GetSceneObject().GetComponentInChildren<Hear>();
  ASSERT_NE(hearing, nullptr);
  ASSERT_NE(farHearing, nullptr);
  auto heard = [&] {
    const bool was = hearing->hearSoundData.soundHeard;
    EXPECT_TRUE(!was || hearing->hearSoundData.soundType == MakeSoundType::BARK);
    hearing->hearSoundData.soundHeard = false;
    return was;
  };
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    Enter(npc, "Base", "CallAlert");
    std::vector<bool> barks;
    for (float nt : {0.4f, 0.6f, 0.9f}) {
      StepTo(npc, "Base", nt);
      barks.push_back(heard());
    }
    EXPECT_EQ(barks, (std::vector<bool>{false, true, false}));
  }
  EXPECT_FALSE(farHearing->hearSoundData.soundHeard) << "beyond 20 units";
}

TEST_F(StateBehavioursTest, BackOnDutyTheShootingLayerRests) {
  Npc& npc = Soldier();
  Enter(npc, "Shoot", "Aim");
  world.StepFrames(3);
  EXPECT_TRUE(State(npc, "Shoot").IsName("Aim")) << "in combat it keeps aiming";
  npc.DoDuty();
  world.StepFrames(2);
  EXPECT_TRUE(State(npc, "Shoot").IsName("Null"));
}

// ---- The villain's release ----------------------------------------------------------------------

TEST_F(StateBehavioursTest, TheVillainLetsTheHostageGoThenShootsHerOnce) {
  engine::SceneObject& o = Spawn("Soldier", Vector3(0.0f));
  world.DestroyImmediate(*o.GetComponent<Npc>());
  Villain& villain = o.AddComponent<Villain>();
  Npc& hostage = SpawnAs<Npc>("Civilian", Vector3(0.6f, 0.0f, 0.0f));
  villain.hostage = &hostage;
  world.Step();
  hostage.AudioSource()->SetEnabled(false);
  engine::Animator& hostageAnimator = *hostage.Animator();
  engine::Animator& animator = *villain.Animator();
  auto releasing = [&] {
    const int base = hostageAnimator.GetLayerIndex("Base");
    return hostageAnimator.GetBool("Release") || hostageAnimator.GetCurrentStateInfo(base).IsName("Release") ||
           hostageAnimator.GetNextStateInfo(base).IsName("Release");
  };

  Enter(villain, "Base", "ReleaseHostage");
  EXPECT_TRUE(releasing());
  StepTo(villain, "Base", 0.45f);
  EXPECT_FALSE(animator.GetBool("Shoot"));
  StepTo(villain, "Base", 0.55f);
  EXPECT_TRUE(animator.GetBool("Shoot"));
  EXPECT_NE(hostage.agentState, AgentState::HIT);
  StepTo(villain, "Base", 0.65f);
  EXPECT_EQ(hostage.agentState, AgentState::HIT);
  EXPECT_TRUE(hostage.AudioSource()->Enabled());
  // Once a visit: the triggers are not set again on the steps after.
  animator.ResetTrigger("Shoot");
  hostageAnimator.ResetTrigger("Dead");
  StepTo(villain, "Base", 0.8f);
  EXPECT_FALSE(animator.GetBool("Shoot"));
  EXPECT_FALSE(hostageAnimator.GetBool("Dead"));

  // A villain who is HIT does neither.
  hostage.agentState = AgentState::DUTY;
  villain.agentState = AgentState::HIT;
  Enter(villain, "Base", "ReleaseHostage");
  StepTo(villain, "Base", 0.9f);
  EXPECT_FALSE(animator.GetBool("Shoot"));
  EXPECT_EQ(hostage.agentState, AgentState::DUTY);

  // Without a hostage he says so, once.
  villain.agentState = AgentState::COMBAT;
  villain.hostage = nullptr;
  const int warnings = Warnings();
  Enter(villain, "Base", "ReleaseHostage");
  StepTo(villain, "Base", 0.9f);
  Enter(villain, "Base", "ReleaseHostage");
  EXPECT_EQ(Warnings() - warnings, 1);
}

}  // namespace
}  // namespace worldtest
