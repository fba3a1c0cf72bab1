// The game's behaviour-tree actions on characters made from the game's template, their parameters
// read from tree documents: alarms, shooting, grenade throws, the dog's wait, the player's camera
// looks, characters called in, and what each does where the scene lacks what it names.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BtActionsWorld.h"
#include "engine/math/VectorMath.h"
#include "game/world/CallNpc.h"
#include "game/world/CombatResult.h"
#include "game/flow/PlayerTaskMgr.h"
#include "game/world/Cover.h"
#include "game/world/FinishTask.h"
#include "game/world/Guide.h"
#include "game/world/LookAt.h"
#include "game/world/LookAtAlertman.h"
#include "game/world/MakeAlert.h"
#include "game/world/MyAction1.h"
#include "game/world/MyDogWait.h"
#include "game/world/MyShoot.h"
#include "game/world/MyShootSingle.h"
#include "game/world/PlayerShotEffectWithNoSilencer.h"
#include "game/world/Sensor.h"
#include "game/world/ShootData.h"
#include "game/world/Throw.h"

namespace worldtest {
namespace {

using engine::Vector3;

// Adds the three things a shooting case varies: the cover a character stands in, a player it can
// hit, and the pause between its shots.
class BtActionsTest : public BtActionsWorld {
 protected:
  // A cover point of that kind, assigned to the character.
  void GiveCover(Npc& npc, CoverStatus status) {
    // The point is placed where the character already stands, so it is in its cover without having
    // to walk there.
    engine::SceneObject& point = world.CreateObject("CoverPoint");
    point.GetTransform().SetPosition(npc.GetTransform().Position());
    point.AddComponent<Cover>().coverStatus = status;
    npc.cover = &point;
  }
  // The player, with a body the characters' line of fire can meet, `distance` ahead of `npc`.
  void PlayerAhead(Npc& npc, float distance) {
    // Ahead means along +z. Raised by 1.5, the player is at the height of the walls the tests put
    // 3 units in front of the character.
    player->GetTransform().SetPosition(npc.GetTransform().Position() + Vector3(0.0f, 1.5f, distance));
    // Tables call this once a row with the same player, so the collider is added only the first
    // time.
    if (player->GetSceneObject().GetComponent<engine::CapsuleCollider>() == nullptr) {
      player->GetSceneObject().AddComponent<engine::CapsuleCollider>();
    }
    npc.target = player;
  }
  // Both the character's pauses between shots pinned to `seconds`.
  static void PinPause(Npc& npc, float seconds) {
    // The data comes from the character, so its weapon must be settled first. A failed ASSERT
    // leaves only this helper, not the test that called it.
    ShootData* data = npc.ShootData();
    ASSERT_NE(data, nullptr);
    // With both ends of the range equal there is one value left to draw, which makes the shot
    // times predictable.
    data->minCD = data->maxCD = seconds;
  }
};

// ---- MakeAlert ------------------------------------------------------------------------------------

TEST_F(BtActionsTest, MakeAlertCallsOnceAfterItsDelayAndNeverEnds) {
  Npc& guard = Soldier(ActionDoc("MakeAlert", "{\"_callDelay\":1.0}"));
  Npc& corpse = SpawnAs<Npc>("Soldier", Vector3(4.0f, 0.0f, 4.0f));
  world.Step();
  // A found corpse, a heard sound and a walk under way give the action something to clear, so each
  // of its effects can be seen.
  guard.sight->corpseFound = &corpse;
  guard.hear->hearSoundData.soundHeard = true;
  guard.Move();

  // The first tick does only the visible part: the animation, the halt and the marker. The target,
  // the corpse and the sound wait for the delay.
  ASSERT_EQ(Tick(), Status::RUNNING);
  const float started = LevelTime();
  EXPECT_TRUE(Took(guard, "CallAlert"));
  EXPECT_FLOAT_EQ(guard.Animator()->GetFloat("Moving"), 0.0f) << "it stops";
  EXPECT_NE(arrows->GetArrow(guard.GetSceneObject()), nullptr);
  EXPECT_EQ(guard.arrowType, ArrowType::ALERT);

  // The 3 s bound ends the loop if the call never comes; the checks after it then fail instead of
  // the test hanging.
  while (!guard.target && LevelTime() < started + 3.0f) {
    EXPECT_EQ(Tick(), Status::RUNNING);
    // Asked again after the tick, because the tick that sets the target also clears the sound.
    if (!guard.target) {
      EXPECT_TRUE(guard.hear->hearSoundData.soundHeard) << "nothing before the delay";
    }
  }
  // The small slack covers rounding in the summed frame times. The call must come on the first
  // tick at or past 1 s, hence the bound of one frame below.
  EXPECT_GE(LevelTime(), started + 1.0f - 1e-4f);
  EXPECT_LT(LevelTime(), started + 1.0f + world.FrameDelta());
  EXPECT_EQ(guard.target.Get(), player);
  EXPECT_TRUE(guard.sight->CorpseInExpiredList(&corpse));
  EXPECT_FALSE(guard.hear->hearSoundData.soundHeard);

  // Once per start: what the tree does with the target afterwards is left alone.
  guard.target.Reset();
  guard.hear->hearSoundData.soundHeard = true;
  // The sound is set again first, so a second call would show. 120 ticks are 2 s at 60 frames a
  // second, twice the delay.
  for (int i = 0; i < 120; ++i) EXPECT_EQ(Tick(), Status::RUNNING);
  EXPECT_FALSE(guard.target);
  EXPECT_TRUE(guard.hear->hearSoundData.soundHeard);
}

// ---- MyShoot ------------------------------------------------------------------------------------

TEST_F(BtActionsTest, MyShootFiresOnItsFirstTickOnlyFromACornerOrUpDownCoverOrWithALineOfFire) {
  struct Case {
    const char* name;
    float maxShootDistance;
    float distance;
    CoverStatus cover;  // NONE: no cover point
    bool wall;          // something between the character and the player
    Status status;
    bool shot;
  };
  // The rows show the order of the rules. Beyond the limit nothing is fired, even from a corner
  // with a clear line (15 against 10). Within it, corners and up-down cover need no line, while
  // crouch cover and no cover do. A limit of 0 means none. Declining to fire counts as SUCCESS,
  // not FAILURE.
  const Case cases[] = {
      {"left corner, no line", 0.0f, 10.0f, CoverStatus::LEFT_CORNER, true, Status::RUNNING, true},
      {"right corner, no line", 0.0f, 10.0f, CoverStatus::RIGHT_CORNER, true, Status::RUNNING, true},
      {"up-down cover, no line", 0.0f, 10.0f, CoverStatus::UP_DOWN, true, Status::RUNNING, true},
      {"crouch cover, no line", 0.0f, 10.0f, CoverStatus::CROUCH, true, Status::SUCCESS, false},
      {"no cover, no line", 0.0f, 10.0f, CoverStatus::NONE, true, Status::SUCCESS, false},
      {"no cover, in line", 0.0f, 10.0f, CoverStatus::NONE, false, Status::RUNNING, true},
      {"farther than the limit", 10.0f, 15.0f, CoverStatus::LEFT_CORNER, false, Status::SUCCESS, false},
      {"within the limit", 20.0f, 15.0f, CoverStatus::LEFT_CORNER, false, Status::RUNNING, true},
  };
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row has its own lane 10 units further along x, so soldiers left over from earlier rows
    // stand clear of the line of fire.
    x += 10.0f;
    Npc& npc = Soldier(ActionDoc("MyShoot"), Vector3(x, 0.0f, 0.0f));
    npc.aiInfo.maxShootDistance = c.maxShootDistance;
    world.Step();
    PlayerAhead(npc, c.distance);
    if (c.cover != CoverStatus::NONE) GiveCover(npc, c.cover);
    // The wall stands 3 units ahead, between the character and a player at least 10 away. It is 4
    // wide, so it reaches 2 units to either side and stays in its lane.
    engine::SceneObject* wall = c.wall ? &Box("Wall", Vector3(x, 1.5f, 3.0f), Vector3(4.0f, 4.0f, 0.2f)) : nullptr;
    EXPECT_EQ(Tick(), c.status);
    EXPECT_EQ(Took(npc, "Shoot"), c.shot);
    // Holds for the rows that do not fire too: the action puts the character in combat before it
    // declines.
    EXPECT_EQ(npc.agentState, AgentState::COMBAT);
    // Removed at once rather than at the end of a frame, so the next row starts without it.
    if (wall != nullptr) world.DestroyImmediate(*wall);
  }
}

TEST_F(BtActionsTest, MyShootPausesByItsShootDataAndStopsAfterItsShootTime) {
  Npc& npc = Soldier(ActionDoc("MyShoot"));
  npc.aiInfo.shootTime = 2.0f;
  world.Step();
  PlayerAhead(npc, 10.0f);
  GiveCover(npc, CoverStatus::LEFT_CORNER);
  PinPause(npc, 0.5f);
  std::vector<float> shots;
  Status status = Status::RUNNING;
  // The next tick comes one frame from now, so adding a frame puts the first shot at 0 on this
  // scale.
  const float started = LevelTime() + world.FrameDelta();
  while (status == Status::RUNNING && LevelTime() < started + 5.0f) {
    status = Tick();
    if (Took(npc, "Shoot")) shots.push_back(LevelTime() - started);
  }
  EXPECT_EQ(status, Status::SUCCESS);
  // A fifth shot would fall due at 2 s, where the shoot time is already over.
  ASSERT_EQ(shots.size(), 4u) << "at 0, 0.5, 1 and 1.5 s";
  // Done at the first tick past the shoot time once the last pause is over (a pause is waited out first).
  EXPECT_GE(LevelTime() - started, 2.0f - 1e-4f);
  // Each shot may come up to a frame late, so the last pause can outlast the shoot time: a last
  // shot at 1.53 s ends its pause at 2.03 s, and that later time is the limit.
  EXPECT_LT(LevelTime() - started, std::max(2.0f, shots.back() + 0.5f) + world.FrameDelta());
  EXPECT_NEAR(shots[0], 0.0f, 1e-4f) << "the first at once";
  for (std::size_t i = 1; i < shots.size(); ++i) {
    EXPECT_GE(shots[i] - shots[i - 1], 0.5f - 1e-4f) << i;
    EXPECT_LT(shots[i] - shots[i - 1], 0.5f + world.FrameDelta()) << i;
  }
}

TEST_F(BtActionsTest, MyShootWithoutALimitKeepsFiringFromCoverWithSeededPauses) {
  // The pauses are drawn from the shared generator; a fixed seed gives the same sequence of shots
  // on every run.
  engine::Random::Shared().Seed(5);
  Npc& npc = Soldier(ActionDoc("MyShoot"));
  world.Step();
  PlayerAhead(npc, 10.0f);
  GiveCover(npc, CoverStatus::UP_DOWN);
  // The range is left as the weapon's data has it, and the bounds below are read from there
  // instead of being written out as numbers.
  const ShootData& data = *npc.ShootData();
  std::vector<float> shots;
  // 20 s at 60 frames a second, long enough for several pauses to be compared.
  for (int i = 0; i < 20 * 60; ++i) {
    ASSERT_EQ(Tick(), Status::RUNNING) << "it never ends by itself";
    if (Took(npc, "Shoot")) shots.push_back(LevelTime());
  }
  ASSERT_GE(shots.size(), 6u);
  for (std::size_t i = 1; i < shots.size(); ++i) {
    const float pause = shots[i] - shots[i - 1];
    EXPECT_GE(pause, data.minCD - 1e-4f) << i;
    // A pause ends on a tick, so it can run over its drawn length by less than one frame.
    EXPECT_LT(pause, data.maxCD + world.FrameDelta()) << i;
  }
}

TEST_F(BtActionsTest, CharacterActionsFailWithoutTheirOwnCharacter) {
  for (const char* cls : {"MakeAlert", "MyDogWait", "MyShoot", "MyShootSingle", "Throw"}) {
    SCOPED_TRACE(cls);
    engine::SceneObject& post = world.CreateObject("Post");
    // Throw gets one time because an empty list makes it succeed at once, as its own test shows;
    // the others run on their defaults.
    const std::string params = std::string(cls) == "Throw" ? "{\"_throwTimes\":[0]}" : "{}";
    log.Clear();
    Run(post, ActionDoc(cls, params));
    EXPECT_EQ(Tick(), Status::FAILURE);
    // The log is cleared before the tree is run, so the count of one covers loading and ticking
    // together.
    EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, std::string(cls) + ": 'Post' has no Npc"), 1) << Errors();
  }
}

TEST_F(BtActionsTest, MyShootFailsWithoutATargetToMeasureOrShootDataToPauseBy) {
  struct Case {
    const char* name;
    bool target;
    WeaponType weapon;
    const char* error;
  };
  const Case cases[] = {
      {"a limited distance and no target", false, WeaponType::AUTO_RIFLE, "has no target to measure"},
      {"no shoot data for the weapon", true, WeaponType::NONE, "has no shoot data"},
  };
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    x += 10.0f;
    Npc& npc = Soldier(ActionDoc("MyShoot"), Vector3(x, 0.0f, 0.0f));
    // Only a limited distance needs a target to measure to. In the second row the target is 10
    // away, inside the 50, so that check passes and the missing data is what fails.
    npc.aiInfo.maxShootDistance = 50.0f;
    world.Step();
    if (c.target) PlayerAhead(npc, 10.0f);
    // A corner lets the character fire without a line, so the line of fire cannot be what stops
    // the shot in either row.
    GiveCover(npc, CoverStatus::LEFT_CORNER);
    // Changed after the spawn and just before the tick, so the soldier is set up with its usual
    // weapon and lacks shoot data only when the action asks for it.
    npc.weaponType = c.weapon;
    log.Clear();
    EXPECT_EQ(Tick(), Status::FAILURE);
    EXPECT_FALSE(Took(npc, "Shoot"));
    EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, c.error), 1) << Errors();
  }
}

// ---- MyShootSingle ------------------------------------------------------------------------------

TEST_F(BtActionsTest, MyShootSingleFiresOnceAndWaitsItsTime) {
  Npc& npc = Soldier(ActionDoc("MyShootSingle", "{\"_time\":0.5}"));
  world.Step();
  // Set walking first, so the zero speed checked below is the action's doing.
  npc.Move();
  ASSERT_EQ(Tick(), Status::RUNNING);
  const float started = LevelTime();
  EXPECT_TRUE(Took(npc, "Shoot"));
  EXPECT_EQ(npc.agentState, AgentState::COMBAT);
  EXPECT_FLOAT_EQ(npc.Animator()->GetFloat("Moving"), 0.0f);
  Status status = Status::RUNNING;
  while (status == Status::RUNNING && LevelTime() < started + 2.0f) {
    // The shot belongs to the first tick alone; the remaining ticks only let the 0.5 s pass.
    status = Tick();
    EXPECT_FALSE(Took(npc, "Shoot"));
  }
  EXPECT_EQ(status, Status::SUCCESS);
  EXPECT_NEAR(LevelTime() - started, 0.5f, world.FrameDelta());
}

// ---- Throw --------------------------------------------------------------------------------------

TEST_F(BtActionsTest, ThrowThrowsAtItsTimesOneATickThenWaitsItsDelay) {
  struct Case {
    const char* name;
    std::string params;
    float frame;                // seconds a frame
    std::vector<float> thrown;  // seconds after the start
    float success;              // seconds after the start
  };
  // Success is the last throw plus the delay: 0.5 + 1 = 1.5 s. With no throws the delay is skipped
  // too. With frames of 0.25 s all three throws are soon due, but one goes out a tick, at 0, 0.25
  // and 0.5 s, and the action ends on the tick after, at 0.75 s.
  const Case cases[] = {
      {"two throws and a delay", "{\"_throwTimes\":[0,0.5],\"_finishDelay\":1}", 1.0f / 60.0f, {0.0f, 0.5f}, 1.5f},
      {"no throw times", "{\"_throwTimes\":[],\"_finishDelay\":1}", 1.0f / 60.0f, {}, 0.0f},
      {"three due in one long frame", "{\"_throwTimes\":[0,0.05,0.1],\"_finishDelay\":0}", 0.25f, {0.0f, 0.25f, 0.5f},
       0.75f},
  };
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    x += 10.0f;
    // The row before may have left another frame length, so the settling step runs at the usual
    // one and the row's own is set after it.
    world.SetFrameDelta(1.0f / 60.0f);
    Npc& npc = Soldier(ActionDoc("Throw", c.params), Vector3(x, 0.0f, 0.0f));
    world.Step();
    world.SetFrameDelta(c.frame);
    std::vector<float> thrown;
    Status status = Tick();
    // Read after the first tick, so a throw due at 0 is recorded at 0 and not a frame later.
    const float started = LevelTime();
    while (true) {
      // Looked at before the status, so a throw made on the final tick would still be counted.
      if (Took(npc, "Throw")) thrown.push_back(LevelTime() - started);
      if (status != Status::RUNNING || LevelTime() > started + 5.0f) break;
      status = Tick();
    }
    EXPECT_EQ(status, Status::SUCCESS);
    EXPECT_GE(LevelTime() - started, c.success - 1e-3f);
    EXPECT_LT(LevelTime() - started, c.success + c.frame + 1e-3f);
    ASSERT_EQ(thrown.size(), c.thrown.size());
    for (std::size_t i = 0; i < thrown.size(); ++i) {
      EXPECT_GE(thrown[i], c.thrown[i] - 1e-3f) << i;
      EXPECT_LT(thrown[i], c.thrown[i] + c.frame) << i;
    }
  }
}

// ---- MyDogWait ----------------------------------------------------------------------------------

TEST_F(BtActionsTest, MyDogWaitEndsItsAnimationOnceInTheLastTenthThenSmellsAgain) {
  Npc& dog = Soldier(ActionDoc("MyDogWait", "{\"_waitTime\":20}"));
  Npc& corpse = SpawnAs<Npc>("Soldier", Vector3(3.0f, 0.0f, 0.0f));
  // The sense of smell is wired by hand in both directions: the component needs its character and
  // the character its component.
  Smell& smell = dog.GetSceneObject().AddComponent<Smell>();
  smell.npc = &dog;
  dog.smell = &smell;
  world.Step();
  // Switched off and holding a corpse, the state the action is to undo; otherwise the checks at
  // the end would prove nothing.
  smell.active = false;  // as the walk to the corpse left it
  smell.corpseFound = &corpse;

  ASSERT_EQ(Tick(), Status::RUNNING);
  const float started = LevelTime();
  EXPECT_TRUE(Took(dog, "WaitStart"));
  std::vector<float> ends;
  Status status = Status::RUNNING;
  while (status == Status::RUNNING && LevelTime() < started + 25.0f) {
    status = Tick();
    if (Took(dog, "WaitEnd")) ends.push_back(LevelTime() - started);
    if (status == Status::RUNNING) {
      // The nose has to stay off for the whole wait and come back only on the tick that ends it.
      EXPECT_FALSE(smell.active);
    }
  }
  EXPECT_EQ(status, Status::SUCCESS);
  EXPECT_NEAR(LevelTime() - started, 20.0f, world.FrameDelta() + 1e-3f);
  ASSERT_EQ(ends.size(), 1u);
  // The last tenth of 20 s begins at 18 s. The end animation is due on the first tick past that,
  // and the size check above rules out a repeat on later ticks.
  EXPECT_GT(ends[0], 18.0f);
  EXPECT_LT(ends[0], 18.0f + world.FrameDelta() + 1e-3f);
  EXPECT_TRUE(smell.active);
  // On the expired list, the corpse just visited is marked as dealt with.
  EXPECT_TRUE(smell.CorpseInExpiredList(&corpse));
}

// ---- LookAt and LookAtAlertman --------------------------------------------------------------------

TEST_F(BtActionsTest, LookAtTakesTheViewForItsDurationOncePerTree) {
  engine::SceneObject& tower = world.CreateObject("Tower");
  tower.GetTransform().SetPosition(Vector3(20.0f, 0.0f, 20.0f));
  engine::SceneObject& host = world.CreateObject("Director");
  Run(host, ActionDoc("LookAt", "{\"_target\":" + Named("Tower") + ",\"_offset\":{\"x\":0,\"y\":1.5,\"z\":0},\"_fov\":20,\"_duration\":1}",
                      true));
  // Taken before the first tick, since that tick already changes the view.
  const float fov = MainCam().fieldOfView;
  ASSERT_EQ(Tick(), Status::RUNNING);
  const float started = LevelTime();
  EXPECT_FLOAT_EQ(MainCam().fieldOfView, 20.0f);
  EXPECT_TRUE(player->InCG);
  Status status = Status::RUNNING;
  while (status == Status::RUNNING && LevelTime() < started + 3.0f) status = Tick();
  EXPECT_EQ(status, Status::SUCCESS);
  EXPECT_NEAR(LevelTime() - started, 1.0f, world.FrameDelta() + 1e-3f);
  EXPECT_FLOAT_EQ(MainCam().fieldOfView, fov);
  EXPECT_FALSE(player->InCG);
  // The focus is the tower's position plus the offset of 1.5 up, seen from where the player
  // stands.
  const Vector3 toFocus = engine::Normalized(Vector3(20.0f, 1.5f, 20.0f) - player->GetTransform().Position());
  // For unit vectors a dot product above 0.999 means an angle of less than about 2.6 degrees.
  EXPECT_GT(engine::Dot(player->GetTransform().Forward(), toFocus), 0.999f) << "the player faces the focus";

  // The tree's next turns: done, the camera untouched.
  MainCam().fieldOfView = 25.0f;
  // 25 differs from the 20 the look would set, so a look that started again would show at once.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Tick(), Status::SUCCESS);
    EXPECT_FLOAT_EQ(MainCam().fieldOfView, 25.0f);
    EXPECT_FALSE(player->InCG);
  }
}

TEST_F(BtActionsTest, ALookCutShortGivesTheViewAndTheControlBack) {
  engine::SceneObject& tower = world.CreateObject("Tower");
  tower.GetTransform().SetPosition(Vector3(0.0f, 0.0f, 30.0f));
  engine::SceneObject& host = world.CreateObject("Director");
  Run(host, ActionDoc("LookAt", "{\"_target\":" + Named("Tower") + ",\"_duration\":5}", true));
  const float fov = MainCam().fieldOfView;
  ASSERT_EQ(Tick(), Status::RUNNING);
  ASSERT_TRUE(player->InCG);
  // The look has run one tick of its 5 s, so the view can only come back through the handling of
  // the early end.
  Action().ForceEnd();  // as a parent aborting it would
  EXPECT_FLOAT_EQ(MainCam().fieldOfView, fov);
  EXPECT_FALSE(player->InCG);
  // Not done: the next start looks again, from the view it had.
  EXPECT_EQ(Tick(), Status::RUNNING);
  // The document names no field of view, so 20 is the action's default.
  EXPECT_FLOAT_EQ(MainCam().fieldOfView, 20.0f);
  Action().ForceEnd();
  // Ended twice, the look must still return the first view. Had the second start saved a view not
  // yet restored, 20 would be left here.
  EXPECT_FLOAT_EQ(MainCam().fieldOfView, fov);
}

TEST_F(BtActionsTest, LookAtAlertmanLooksAtTheFirstAlertedCharacterOrBetweenItAndItsCorpse) {
  // The calm soldier is listed first but has no target, so the look must pass over it to the
  // second entry.
  Npc& calm = SpawnAs<Npc>("Soldier", Vector3(-10.0f, 0.0f, 20.0f));
  Npc& alerted = SpawnAs<Npc>("Soldier", Vector3(10.0f, 0.0f, 20.0f));
  Npc& corpse = SpawnAs<Npc>("Soldier", Vector3(10.0f, 0.0f, 40.0f));
  calm.GetSceneObject().SetName("Calm");
  alerted.GetSceneObject().SetName("Alerted");
  engine::SceneObject& host = world.CreateObject("Director");
  Run(host, ActionDoc("LookAtAlertman", "{\"_alertmen\":[" + Named("Calm") + "," + Named("Alerted") + "],\"_duration\":1}", true));
  world.Step();
  alerted.target = player;
  // Runs one whole look. The 3 s bound is well over the duration of 1 s, so a look that never ends
  // returns RUNNING and fails the check.
  const auto lookEnds = [&] {
    Status status = Tick();
    const float end = LevelTime() + 3.0f;
    while (status == Status::RUNNING && LevelTime() < end) status = Tick();
    return status;
  };
  const auto faces = [&](const Vector3& point) {
    const Vector3 to = engine::Normalized(point - player->GetTransform().Position());
    return engine::Dot(player->GetTransform().Forward(), to) > 0.999f;
  };
  EXPECT_EQ(lookEnds(), Status::SUCCESS);
  EXPECT_TRUE(faces(Vector3(10.0f, 0.0f, 20.0f)));
  alerted.sight->corpseFound = &corpse;
  EXPECT_EQ(lookEnds(), Status::SUCCESS);
  // Halfway between z 20 and z 40, with x the same for both, is z 30.
  EXPECT_TRUE(faces(Vector3(10.0f, 0.0f, 30.0f))) << "the middle between the two";
  alerted.target.Reset();
  // Turned away first, so facing the old point again has to come from this look and not be left
  // from the one before.
  player->GetTransform().SetRotation(engine::QuaternionIdentity());
  EXPECT_EQ(lookEnds(), Status::SUCCESS);
  EXPECT_TRUE(faces(Vector3(10.0f, 0.0f, 30.0f))) << "nobody alerted: where it looked last";
}

TEST_F(BtActionsTest, ALookWithoutItsTargetFailsAndLeavesTheCamera) {
  engine::SceneObject& host = world.CreateObject("Director");
  Run(host, ActionDoc("LookAt", "{\"_target\":" + Named("Nowhere") + ",\"_duration\":1}"));
  // No view may be taken before the target is known, so the camera is compared with its value
  // before the tick.
  const float fov = MainCam().fieldOfView;
  EXPECT_EQ(Tick(), Status::FAILURE);
  EXPECT_FLOAT_EQ(MainCam().fieldOfView, fov);
  EXPECT_FALSE(player->InCG);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "LookAt: no target"), 1) << Errors();
}

// ---- CallNpc and MyAction1 --------------------------------------------------------------------------

TEST_F(BtActionsTest, CallNpcHidesItsCharactersAtLoadAndShowsThemOnce) {
  engine::SceneObject& a = world.CreateObject("Reinforcement1");
  engine::SceneObject& b = world.CreateObject("Reinforcement2");
  engine::SceneObject& host = world.CreateObject("Caller");
  // The name that matches nothing stands between the two others, so skipping it must not end the
  // list early.
  Run(host, ActionDoc("CallNpc", "{\"npcList\":[" + Named("Reinforcement1") + "," + Named("Missing") + "," +
                                     Named("Reinforcement2") + "]}",
                      true));
  // No tick has run yet: the hiding happens while the tree is loaded, so the characters are out of
  // sight before the action's turn.
  EXPECT_FALSE(a.ActiveSelf());
  EXPECT_FALSE(b.ActiveSelf());
  EXPECT_EQ(Tick(), Status::SUCCESS) << "on its first tick";
  EXPECT_TRUE(a.ActiveSelf());
  EXPECT_TRUE(b.ActiveSelf());
  a.SetActive(false);  // gone again: a later start does not call it back
  EXPECT_EQ(Tick(), Status::SUCCESS);
  EXPECT_FALSE(a.ActiveSelf());
}

TEST_F(BtActionsTest, MyAction1CopiesItsObject) {
  world.CreateObject("Crate");
  engine::SceneObject& host = world.CreateObject("Tester");
  Run(host, ActionDoc("MyAction1", "{\"go\":" + Named("Crate") + ",\"abc\":7}"));
  EXPECT_FLOAT_EQ(Action().GetPriority(), 1.0f);
  EXPECT_EQ(Logic<MyAction1>().abc, 7);
  EXPECT_EQ(Tick(), Status::SUCCESS);
  // The copy is told from its source by the "(Clone)" added to the name.
  EXPECT_NE(world.Find("Crate(Clone)"), nullptr);
}

// ---- Documents and missing parts ------------------------------------------------------------------

TEST_F(BtActionsTest, EveryActionIsReadFromADocumentWithItsParameters) {
  using Daruvex::AI::BT::testing::TaskXml;
  const std::string tasks =
      TaskXml("CallNpc", 0, "{\"npcList\":[" + Named("Post") + "]}") +
      TaskXml("CombatResult", 1, "{\"_combatResultType\":7}") + TaskXml("FinishTask", 2, "{\"_taskType\":3}") +
      TaskXml("Guide", 3, "{\"_guideType\":1}") +
      TaskXml("LookAt", 4, "{\"_target\":" + Named("Post") + ",\"_offset\":{\"x\":0,\"y\":2,\"z\":0},\"_fov\":15,\"_duration\":3}") +
      TaskXml("LookAtAlertman", 5, "{\"_alertmen\":[" + Named("Post") + "," + Named("Post") + "],\"_fov\":18,\"_duration\":2}") +
      TaskXml("MakeAlert", 6, "{\"_callDelay\":4}") + TaskXml("MyAction1", 7, "{\"abc\":5}") +
      TaskXml("MyDogWait", 8, "{\"_waitTime\":12}") + TaskXml("MyShoot", 9, "{}") +
      TaskXml("MyShootSingle", 10, "{\"_time\":0.7}") + TaskXml("Throw", 11, "{\"_throwTimes\":[0,0.5],\"_finishDelay\":1}");
  // Has to exist before the document is read, because the named references below are expected to
  // resolve to it.
  world.CreateObject("Post");
  log.Clear();
  bool ok = false;
  auto asset = Daruvex::AI::BT::testing::ReadForPlay(
      Daruvex::AI::BT::testing::TreeXml(TaskXml("Daruvex.AI.BT.Sequence", 0, "", tasks)), &ok);
  // An ASSERT, since the asset is used below and a failed read would leave nothing to look into.
  ASSERT_TRUE(ok) << Errors();
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors();
  const auto& nodes = asset->BT()->Tasks();
  // The twelve actions follow two other nodes, the Sequence among them, so the action with id n is
  // at index n + 2: LookAt, id 4, is at 6.
  ASSERT_EQ(nodes.size(), 14u);
  const auto logic = [&](std::size_t i) { return nodes[i]->TaskParams(); };
  // A dynamic_cast to a reference throws when the type is wrong, so each line checks the class of
  // the node as well as its value.
  EXPECT_EQ(dynamic_cast<CallNpcImpl&>(*logic(2)).npcList.size(), 1u);
  EXPECT_EQ(dynamic_cast<CombatResultImpl&>(*logic(3))._combatResultType, CombatResultType::FAIL_TARGET_ALERT);
  EXPECT_EQ(dynamic_cast<FinishTaskImpl&>(*logic(4))._taskType, TaskType::STOP_CAR);
  EXPECT_EQ(dynamic_cast<GuideImpl&>(*logic(5))._guideType, GuideType::GUIDE_SENSOR);
  const auto& look = dynamic_cast<LookAtImpl&>(*logic(6));
  EXPECT_EQ(look._target.Value().Get(), world.Find("Post"));
  EXPECT_EQ(look._offset, Vector3(0.0f, 2.0f, 0.0f));
  EXPECT_FLOAT_EQ(look._fov, 15.0f);
  EXPECT_FLOAT_EQ(look._duration, 3.0f);
  EXPECT_EQ(dynamic_cast<LookAtAlertmanImpl&>(*logic(7))._alertmen.size(), 2u);
  EXPECT_FLOAT_EQ(dynamic_cast<LookAtAlertmanImpl&>(*logic(7))._fov, 18.0f);
  EXPECT_FLOAT_EQ(dynamic_cast<MakeAlertImpl&>(*logic(8))._callDelay, 4.0f);
  EXPECT_EQ(dynamic_cast<MyAction1Impl&>(*logic(9)).abc, 5);
  EXPECT_FLOAT_EQ(dynamic_cast<MyDogWaitImpl&>(*logic(10))._waitTime, 12.0f);
  // MyShoot has no parameters in the document, so only its type can be checked; the pointer form
  // gives null instead of throwing.
  EXPECT_NE(dynamic_cast<MyShootImpl*>(logic(11)), nullptr);
  EXPECT_FLOAT_EQ(dynamic_cast<MyShootSingleImpl&>(*logic(12))._time, 0.7f);
  EXPECT_EQ(dynamic_cast<ThrowImpl&>(*logic(13))._throwTimes, (std::vector<float>{0.0f, 0.5f}));
  EXPECT_FLOAT_EQ(dynamic_cast<ThrowImpl&>(*logic(13))._finishDelay, 1.0f);
}

TEST_F(BtActionsTest, ActionsFailAndSayWhatTheSceneLacks) {
  struct Case {
    const char* name;
    const char* cls;
    std::string params;
    bool untagPlayer;     // no object tagged "Player" when the tree is read
    bool withoutTracker;  // the player has no task tracker
    const char* error;
  };
  world.CreateObject("Post");
  const Case cases[] = {
      {"a look without a player", "LookAt", "{\"_target\":" + Named("Post") + ",\"_duration\":1}", true, false,
       "LookAt: no player"},
      {"an alarm look without a player", "LookAtAlertman", "{\"_duration\":1}", true, false, "LookAtAlertman: no player"},
      {"a task without the tracker", "FinishTask", "{\"_taskType\":2}", false, true, "FinishTask: no PlayerTaskMgr"},
      {"a guide without its screen", "Guide", "{\"_guideType\":0}", false, false, "Guide: no guide screen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Done before the tree is read, since the actions may look for the player at load and not only
    // on a tick.
    if (c.untagPlayer) player->GetSceneObject().SetTag("Untagged");
    // Nothing puts the tracker back, so the guide row after this one runs without it as well.
    if (c.withoutTracker && player->PlayerTaskMgr() != nullptr) world.DestroyImmediate(*player->PlayerTaskMgr());
    log.Clear();
    engine::SceneObject& host = world.CreateObject("Host");
    Run(host, ActionDoc(c.cls, c.params, true));
    const float fov = MainCam().fieldOfView;
    // Three failing turns must leave one message in the log, so a tree that restarts does not fill
    // it.
    for (int i = 0; i < 3; ++i) Tick();  // a turn each: the reason is given once
    EXPECT_EQ(Action().Status(), Status::FAILURE);
    EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, c.error), 1) << Errors();
    EXPECT_FLOAT_EQ(MainCam().fieldOfView, fov);
    EXPECT_FALSE(player->InCG);
    EXPECT_TRUE(sent.empty()) << "no UI message";
    // The player is shared by the rows, so the tag is given back before the next one needs it.
    player->GetSceneObject().SetTag("Player");
  }
}

// ---- A guard's tree ---------------------------------------------------------------------------------

TEST_F(BtActionsTest, AGuardAlertedByAShotShootsBackWhileThePlayerIsInLine) {
  using Daruvex::AI::BT::testing::TaskXml;
  // A sequence stops at its first failing child, so the shot needs both an alerted guard and a
  // clear line before it is tried.
  const std::string fight =
      TaskXml("Daruvex.AI.BT.Sequence", 0, "",
              TaskXml("Daruvex.AI.BT.InAlert", 1, "{}") + TaskXml("Daruvex.AI.BT.TargetInLine", 2, "{}") +
                  TaskXml("MyShoot", 3, "{}"));
  // Restarting after each completed turn makes the conditions ask again; without it one failed
  // turn would end the guard's tree.
  Npc& guard = Soldier(Daruvex::AI::BT::testing::TreeXml(fight, "", "{\"restartOnTurnCompleted\":true,\"shareVariableNames\":[]}"));
  world.Step();
  PlayerAhead(guard, 12.0f);
  // PlayerAhead also sets the target, which would count as an alert, so it is taken away again.
  guard.target.Reset();
  const auto shotsIn = [&](float seconds) {
    int shots = 0;
    const float end = LevelTime() + seconds;
    while (LevelTime() < end) {
      // The world moves first, so time and routines have advanced when the tree takes its turn.
      world.Step();
      tree->OnUpdate();
      if (Took(guard, "Shoot")) ++shots;
    }
    return shots;
  };
  EXPECT_EQ(shotsIn(1.0f), 0) << "on duty and unalerted";

  // The player's unsilenced shot alerts him after a short delay.
  PlayerShotEffectWithNoSilencer shot;
  shot.affectedNpc = {&guard};
  shot.resultTarget = player;
  // The alert runs as a routine on the player and goes on only while shotsIn steps the world.
  player->StartRoutine(AffectNpcForShot(shot));
  // The 6 s have to cover the delay of the alert, the first shot and at least one pause.
  EXPECT_GE(shotsIn(6.0f), 2) << "he fires, and again after each pause";
  EXPECT_EQ(guard.target.Get(), player);
  EXPECT_EQ(guard.agentState, AgentState::COMBAT);

  Box("Wall", guard.GetTransform().Position() + Vector3(0.0f, 1.5f, 3.0f), Vector3(4.0f, 4.0f, 0.2f));
  // The count is dropped on purpose: these 3 s let a shooting turn begun before the wall run out,
  // and only the next 6 s must be quiet.
  shotsIn(3.0f);  // the pause after his last shot
  EXPECT_EQ(shotsIn(6.0f), 0) << "no line to the player, no shot";
}

TEST_F(BtActionsTest, MakeAlertOnACharacterWithoutSensesStillCallsTheAlarm) {
  engine::SceneObject& o = world.CreateObject("Lookout");
  // A bare component, without the sight and hearing the template soldiers have, so the action must
  // do without a corpse or a sound to clear.
  Npc& lookout = o.AddComponent<Npc>();
  log.Clear();
  Run(o, ActionDoc("MakeAlert", "{\"_callDelay\":0.5}"));
  Status status = Status::NONE;
  // 60 ticks are about 1 s at 60 frames a second, past the delay of 0.5 s, so the call has been
  // made by the last one.
  for (int i = 0; i < 60; ++i) status = Tick();
  EXPECT_EQ(status, Status::RUNNING);
  EXPECT_EQ(lookout.target.Get(), player);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors();
}

}  // namespace
}  // namespace worldtest
