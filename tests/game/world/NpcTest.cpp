// A character's command surface, its questions, its animations over links, its muzzle flash, and the
// rocket, grenade and sounds it makes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/navigation/NavigationLink.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "framework/motion/Projectile.h"
#include "game/flow/AssetWeapon.h"
#include "game/world/Bullet.h"
#include "game/world/Cover.h"
#include "game/world/ShootData.h"
#include "game/world/Sensor.h"
#include "tests/game/world/CombatWorld.h"

namespace worldtest {
namespace {

using Daruvex::Movement::Projectile;
using engine::Vector3;

// Builds a combat world with one soldier at the origin and steps it once, so a test starts with a
// soldier that has already lived through a frame. googletest makes a new fixture for each test, so
// nothing a test does to the soldier reaches the next one.
class NpcTest : public CombatWorld {
 protected:
  NpcTest() : soldier(SpawnAs<Npc>("Soldier", Vector3(0.0f))) { world.Step(); }
  // Dereferences the pointer unchecked, so the object made from "Soldier" must carry an animator.
  engine::Animator& Anim() const { return *soldier.Animator(); }
  Npc& soldier;
};

// ---- Commands ---------------------------------------------------------------------------------------

TEST_F(NpcTest, CommandsSetTheStateAndTheAnimatorParameters) {
  // One command and what must hold right after it, on the character's own fields and on the
  // animator parameters that mirror them.
  struct Case {
    const char* name;
    void (*command)(Npc&);
    AgentState state;
    AgentPose pose;
    int agentState;  // "AgentState"
    float agentPose;  // "AgentPose"
    float moving;     // "Moving"
  };
  // The order matters: the rows run on one soldier, and a row also expects what earlier commands
  // left. Move keeps the crouch of the row before it (0.5), Prone keeps Moving at 1 until Stop
  // clears it, and Stop in turn leaves the pose prone (1.0). Reordering or removing a row changes
  // what the later ones must expect.
  const Case cases[] = {
      {"DoCombat", [](Npc& n) { n.DoCombat(); }, AgentState::COMBAT, AgentPose::STAND, 1, 0.0f, 0.0f},
      {"Crouch", [](Npc& n) { n.Crouch(); }, AgentState::COMBAT, AgentPose::CROUCH, 1, 0.5f, 0.0f},
      {"Move", [](Npc& n) { n.Move(); }, AgentState::COMBAT, AgentPose::CROUCH, 1, 0.5f, 1.0f},
      {"Prone", [](Npc& n) { n.Prone(); }, AgentState::COMBAT, AgentPose::PRONE, 1, 1.0f, 1.0f},
      {"Stop", [](Npc& n) { n.Stop(); }, AgentState::COMBAT, AgentPose::PRONE, 1, 1.0f, 0.0f},
      {"Stand", [](Npc& n) { n.Stand(); }, AgentState::COMBAT, AgentPose::STAND, 1, 0.0f, 0.0f},
      {"DoDuty", [](Npc& n) { n.DoDuty(); }, AgentState::DUTY, AgentPose::STAND, 0, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    c.command(soldier);
    EXPECT_EQ(soldier.agentState, c.state) << c.name;
    EXPECT_EQ(soldier.agentPose, c.pose) << c.name;
    // No frame runs between the command and these reads, so the command itself has to write the
    // parameters.
    EXPECT_EQ(Anim().GetInteger("AgentState"), c.agentState) << c.name;
    EXPECT_FLOAT_EQ(Anim().GetFloat("AgentPose"), c.agentPose) << c.name;
    EXPECT_FLOAT_EQ(Anim().GetFloat("Moving"), c.moving) << c.name;
  }
}

TEST_F(NpcTest, ShootAsksTheAnimatorToFireFromTheCurrentCover) {
  soldier.Shoot();
  // A trigger reads as true until it is consumed or reset; the world is not stepped here, so it is
  // still set.
  EXPECT_TRUE(Anim().GetBool("Shoot"));
  EXPECT_EQ(Anim().GetInteger("CoverStatus"), 0);
  EXPECT_FALSE(soldier.HasCover(CoverStatus::NONE));  // no cover point, though the status reads NONE
  engine::SceneObject& point = world.CreateObject("CoverPoint");
  point.AddComponent<Cover>().coverStatus = CoverStatus::CROUCH;
  // The cover is held as the scene object, and its status comes from the Cover component on it.
  // Setting it after the first shot shows that Shoot reads the cover anew on each call.
  soldier.cover = &point;
  soldier.Shoot();
  EXPECT_EQ(Anim().GetInteger("CoverStatus"), static_cast<int>(CoverStatus::CROUCH));
  EXPECT_TRUE(soldier.HasCover(CoverStatus::CROUCH));
  EXPECT_FALSE(soldier.HasCover(CoverStatus::PRONE));
  // The rifle's timings from a crouching cover.
  ASSERT_NE(soldier.ShootData(), nullptr);
  // The timings depend on both the weapon and the cover, so this value holds only while the
  // crouching cover above is set.
  EXPECT_FLOAT_EQ(soldier.ShootData()->minCD, 1.4f);
  // The sniper's own, slower timings; an unarmed character has none.
  soldier.weaponType = WeaponType::SNIPER;
  ASSERT_NE(soldier.ShootData(), nullptr);
  // The cover is still the crouching one, so the change from 1.4 to 2.5 comes from the weapon type
  // alone.
  EXPECT_FLOAT_EQ(soldier.ShootData()->minCD, 2.5f);
  soldier.weaponType = WeaponType::NONE;
  EXPECT_EQ(soldier.ShootData(), nullptr);
}

// ---- Links --------------------------------------------------------------------------------------------

struct LinkStep {
  // Compared as text by the test's chain of ifs; a misspelt name would call nothing, and the step
  // would then just check the state left by the step before.
  const char* callback;  // "begin", "moving", "end", "jumpBegin", "jumpEnd", "fall", "land"
  // Set before the callback runs, because the end of a climb is judged by how near the character
  // is to the top.
  float height;          // the character's height at the call
  // If a step set several triggers their names would be joined by commas, so a single name here
  // also means that no other trigger was set.
  const char* trigger;   // the trigger it sets, "" for none
  bool onAir;            // afterwards
};

// A link and the callbacks made along it, in order. The steps of a case share one soldier, so
// onAir and the once-per-link state carry over from step to step.
struct LinkCase {
  const char* name;
  const char* area;  // the authored link's area; null for a link the mesh made
  // The heights of the two ends; for a ladder they tell the direction, 0 to 3 being a climb and 3
  // to 0 a descent.
  float startY, endY;
  std::vector<LinkStep> steps;
  // googletest finds this by argument-dependent lookup and prints the case's name in place of its
  // raw bytes.
  friend void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }
};

// Adds the link parameter to the soldier fixture; each case gets a soldier and a world of its own.
class LinkTest : public NpcTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkTest, LinkCallbacksPlayTheirAnimations) {
  const LinkCase& c = GetParam();
  engine::NavigationLinkData data;
  data.valid = true;
  data.startPos = Vector3(0.0f, c.startY, 0.0f);
  data.endPos = Vector3(0.0f, c.endY, 1.0f);
  // Without an area data.link is left as it was constructed, which is how a link made by the mesh
  // looks to the callbacks.
  if (c.area != nullptr) {
    auto& link = world.CreateObject("Link").AddComponent<engine::NavigationLink>();
    // Area names are resolved through this world's navigation system, so a name used in a case
    // must be one it knows.
    link.area = engine::NavigationSystem::Of(world).Areas().AreaFromName(c.area);
    data.link = &link;
  }
  // All eight are checked after each step, so a callback that sets the wrong trigger fails as
  // surely as one that sets none.
  const char* triggers[] = {"LadderUpStart", "LadderUpEnd", "LadderDownStart", "LadderDownEnd",
                            "JumpStart", "JumpEnd", "Fall", "Land"};
  for (const LinkStep& step : c.steps) {
    soldier.GetTransform().SetPosition(Vector3(0.0f, step.height, 0.0f));
    // Made a std::string so that == compares the characters and not the pointers.
    const std::string call = step.callback;
    if (call == "begin") soldier.OnManualLinkBegin(data);
    if (call == "moving") soldier.OnManualLinkMoving(data);
    if (call == "end") soldier.OnManualLinkEnd(data);
    if (call == "jumpBegin") soldier.OnJumpBegin(data);
    if (call == "jumpEnd") soldier.OnJumpEnd(data);
    if (call == "fall") soldier.OnFall(data);
    if (call == "land") soldier.OnLand(data);
    std::string set;
    for (const char* t : triggers) {
      if (!Anim().GetBool(t)) continue;
      set += (set.empty() ? "" : ",") + std::string(t);
      // Cleared so that the next step shows only its own triggers. In the climb, LadderUpEnd is
      // set at 2.1 and must not be set again at 2.6; without the reset the old one would still
      // read as true there.
      Anim().ResetTrigger(t);
    }
    EXPECT_EQ(set, step.trigger) << call << " at " << step.height;
    EXPECT_EQ(soldier.onAir, step.onAir) << call << " at " << step.height;
  }
}

// The character is 1.8 tall: the top of a ladder counts as near within 0.9 above its position.
const LinkCase kLinks[] = {
    {"LadderUpEndsOncePerLink", "Ladder", 0.0f, 3.0f,
     {{"begin", 0.0f, "LadderUpStart", true}, {"moving", 1.0f, "", true}, {"moving", 2.1f, "LadderUpEnd", true},
      {"moving", 2.6f, "", true}, {"end", 3.0f, "", false},
      // The next climb may end again.
      {"begin", 0.0f, "LadderUpStart", true}, {"moving", 2.2f, "LadderUpEnd", true}, {"end", 3.0f, "", false}}},
    {"LadderDownNeverEndsUp", "Ladder", 3.0f, 0.0f,
     {{"begin", 3.0f, "LadderDownStart", true}, {"moving", 1.5f, "", true}, {"moving", 0.1f, "", true},
      {"end", 0.0f, "LadderDownEnd", false}}},
    {"BigJump", "BigJump", 0.0f, 0.0f,
     {{"begin", 0.0f, "JumpStart", true}, {"moving", 0.5f, "", true}, {"end", 0.0f, "JumpEnd", false}}},
    {"OtherAreasPlayNothing", "Walkable", 0.0f, 3.0f,
     {{"begin", 0.0f, "", false}, {"moving", 2.5f, "", false}, {"end", 3.0f, "", false}}},
    {"LinksTheMeshMadePlayNothingAsManual", nullptr, 0.0f, 3.0f,
     {{"begin", 0.0f, "", false}, {"moving", 2.5f, "", false}, {"end", 3.0f, "", false}}},
    {"JumpsAndFalls", nullptr, 2.0f, 0.0f,
     {{"jumpBegin", 2.0f, "JumpStart", true}, {"jumpEnd", 0.0f, "JumpEnd", false}, {"fall", 2.0f, "Fall", true},
      {"land", 0.0f, "Land", false}}},
};

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Npc, LinkTest, ::testing::ValuesIn(kLinks),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The muzzle flash ---------------------------------------------------------------------------------

TEST_F(NpcTest, AFlashShowsAtTheMuzzleUntilItsTimeAfterTheLastShot) {
  // Frames of 0.02 s put the checks clearly on either side of the 0.1 s flash time instead of
  // right at its end.
  world.SetFrameDelta(0.02f);
  soldier.weaponData->muzzleFlashTime = 0.1f;
  engine::SceneObject* flash = soldier.MuzzleFlash();
  ASSERT_NE(flash, nullptr);
  const engine::Transform& muzzle = *soldier.MuzzlePeer();
  soldier.CreateMuzzleFlash();
  EXPECT_TRUE(flash->ActiveSelf());
  EXPECT_LT(glm::distance(flash->GetTransform().Position(), muzzle.Position()), 1e-5f);
  // A random roll about the muzzle's forward axis: the flash points where the muzzle does.
  EXPECT_GT(glm::dot(flash->GetTransform().Forward(), muzzle.Forward()), 0.9999f);
  world.StepFrames(3);  // 0.06 s
  soldier.CreateMuzzleFlash();
  // Six frames after the first shot its 0.1 s have run out, so the flash is still on only because
  // the second shot restarted the time.
  world.StepFrames(3);  // 0.12 s after the first shot, 0.06 after the second
  EXPECT_TRUE(flash->ActiveSelf());
  world.StepFrames(3);  // 0.12 after the second
  EXPECT_FALSE(flash->ActiveSelf());
}

// ---- Questions about the target -----------------------------------------------------------------------

TEST_F(NpcTest, TheTargetIsInLineWhenTheFirstThingTheHeadSeesIsIt) {
  EXPECT_FALSE(soldier.TargetInLine());  // no target
  // Set 1.7 up, near head height, and 20 ahead, so that the ray runs almost level and the wall
  // added below at 10 crosses it.
  Marksman& player = MakeMarksman(Vector3(0.0f, 1.7f, 20.0f));
  soldier.target = &player;
  world.Step();
  // The ray starts inside the soldier's own head, which is not in the way.
  EXPECT_TRUE(soldier.TargetInLine());
  engine::SceneObject& wall = Box("Wall", Vector3(0.0f, 1.5f, 10.0f), Vector3(4.0f, 4.0f, 0.5f));
  // A step after each change to the scene lets physics take in the new or changed collider before
  // the ray is cast.
  world.Step();
  EXPECT_FALSE(soldier.TargetInLine());
  // Walls of triggers do not hide anything.
  wall.GetComponent<engine::Collider>()->SetIsTrigger(true);
  world.Step();
  EXPECT_TRUE(soldier.TargetInLine());
}

TEST_F(NpcTest, TheTargetIsInShootDistanceWithinTheLimit) {
  EXPECT_FALSE(soldier.TargetInShootDistance());
  // The soldier stands at the origin, so the distance is exactly 30 and the limits below can test
  // the boundary itself.
  Marksman& player = MakeMarksman(Vector3(0.0f, 0.0f, 30.0f));
  soldier.target = &player;
  struct Case {
    float maxShootDistance;
    bool inDistance;
  };
  // A limit of 0 means no limit, and the limit itself still counts as within: 30 passes at a
  // distance of 30, while 29.9 does not.
  for (const Case& c : {Case{0.0f, true}, Case{30.0f, true}, Case{29.9f, false}, Case{100.0f, true}}) {
    soldier.aiInfo.maxShootDistance = c.maxShootDistance;
    EXPECT_EQ(soldier.TargetInShootDistance(), c.inDistance) << c.maxShootDistance;
  }
}

// ---- Smoke grenades -------------------------------------------------------------------------------------

TEST_F(NpcTest, AThrowWithoutAFlightThrowsNothing) {
  soldier.Throw(0);
  EXPECT_TRUE(Anim().GetBool("Throw"));
  // Waits well beyond the throw, because a grenade appears only after a delay and an immediate
  // check would prove nothing.
  world.StepFrames(180);
  EXPECT_EQ(world.Find("SmokeGrenade(Clone)"), nullptr);
}

TEST_F(NpcTest, AThrownGrenadeFliesAfterItsDelayAndSmokesLater) {
  world.SetFrameDelta(0.05f);
  engine::MotionClip flight;
  flight.name = "ThrowAcross";
  flight.length = 1.0f;
  // Throw's index picks from this list, so with one entry 0 has a flight and 1 has none.
  soldier._smokeGrenadeAnimations = {flight};
  const float thrown = engine::Time::TimeSinceSceneLoad();
  soldier.Throw(0);
  soldier.Throw(1);  // no second flight: the trigger only
  engine::SceneObject* grenade = nullptr;
  // The time limit keeps the loop from running forever if no grenade appears; the assertion after
  // it then reports the failure.
  while (grenade == nullptr && engine::Time::TimeSinceSceneLoad() < thrown + 3.0f) {
    world.Step();
    grenade = world.Find("SmokeGrenade(Clone)");
  }
  ASSERT_NE(grenade, nullptr);
  const float flies = engine::Time::TimeSinceSceneLoad();
  // The grenade can only be noticed at the end of a frame, so the tolerance is one frame of 0.05 s
  // plus a little for rounding.
  EXPECT_NEAR(flies - thrown, Npc::kSmokeGrenadeDelay, 0.051f);
  EXPECT_TRUE(grenade->GetComponent<engine::ClipPlayer>()->IsPlaying("ThrowAcross"));
  auto* smoke = grenade->GetComponentInChildren<engine::ParticleSystem>();
  ASSERT_NE(smoke, nullptr);
  while (!smoke->IsPlaying() && engine::Time::TimeSinceSceneLoad() < flies + 3.0f) world.Step();
  // The smoke's delay is counted from the moment the grenade appears, not from the throw.
  EXPECT_NEAR(engine::Time::TimeSinceSceneLoad() - flies, Npc::kSmokeDelay, 0.051f);
  // Find returns a single object, so the roots are walked to count the grenades and to show that
  // Throw(1) made none.
  std::vector<engine::SceneObject*> grenades;
  world.ForEachRoot([&](engine::SceneObject& o) {
    if (o.Name() == "SmokeGrenade(Clone)") grenades.push_back(&o);
  });
  EXPECT_EQ(grenades.size(), 1u);
}

// ---- Sounds ---------------------------------------------------------------------------------------------

TEST_F(NpcTest, ASoundIsHeardAroundOnlyWithARangeAndAKind) {
  // The source gets a clip so that MakeSound has something to play and the recorder something to
  // count.
  soldier.AudioSource()->clip = engine::AssetRef<engine::AudioClip>(
      engine::AssetCache::Of(world).Load<engine::AudioClip>("media/weapons/sounds/RifleShot.wav"));
  // The listener is 3 away, inside the range of 5 used below, and the other one is 12 away,
  // outside it.
  Npc& listener = SpawnAs<Npc>("Soldier", Vector3(3.0f, 0.0f, 0.0f));
  Npc& faraway = SpawnAs<Npc>("Soldier", Vector3(12.0f, 0.0f, 0.0f));
  world.Step();
  engine::AudioRecorder& recorder = *engine::AudioSystem::Of(world).Recorder();
  struct Case {
    float range;
    MakeSoundType type;
    bool heard;
  };
  for (const Case& c : {Case{0.0f, MakeSoundType::HIT, false}, Case{5.0f, MakeSoundType::NONE, false},
                        Case{5.0f, MakeSoundType::HIT, true}}) {
    // Hearing keeps its first sound, so without this a sound from one case would hide the result
    // of the next.
    listener.hear->hearSoundData = {};
    recorder.Clear();
    soldier.MakeSound(c.range, c.type);
    world.Step();
    // The clip plays in all three cases; the range and the kind decide only whether other
    // characters hear it.
    EXPECT_EQ(recorder.Count(engine::AudioEventKind::PLAY), 1) << c.range;
    EXPECT_EQ(listener.hear->hearSoundData.soundHeard, c.heard) << c.range;
  }
  EXPECT_EQ(listener.hear->hearSoundData.soundType, MakeSoundType::HIT);
  EXPECT_EQ(listener.hear->hearSoundData.soundPos, soldier.GetTransform().Position());
  // Not its own hearing, nor one beyond the range.
  EXPECT_FALSE(soldier.hear->hearSoundData.soundHeard);
  EXPECT_FALSE(faraway.hear->hearSoundData.soundHeard);
  // The first sound is kept until a task clears it.
  soldier.GetTransform().SetPosition(Vector3(1.0f, 0.0f, 0.0f));
  // From x = 1 the listener at x = 3 is 2 away, well within 5, so the bark is dropped because HIT
  // is still held and not because of the distance.
  soldier.MakeSound(5.0f, MakeSoundType::BARK);
  EXPECT_EQ(listener.hear->hearSoundData.soundType, MakeSoundType::HIT);
}

// ---- Rockets --------------------------------------------------------------------------------------------

class RocketTest : public NpcTest {
 protected:
  RocketTest() {
    gunner = &SpawnAs<Npc>("Soldier", Vector3(5.0f, 0.0f, 0.0f));
    gunner->weaponType = WeaponType::RPG;
    engine::SceneObject& launcher = world.CreateObject("FakeRocket", gunner->GetTransform());
    launcher.GetTransform().SetLocalPosition(Vector3(0.0f, 1.6f, 0.3f));
    gunner->fakeRocket = &launcher;
    world.Step();
  }
  // Looks the fired rocket up by name at each call, so it gives null before a shot and again once
  // the rocket is destroyed.
  engine::SceneObject* Rocket() const { return world.Find("Rocket(Clone)"); }
  Npc* gunner = nullptr;
};

TEST_F(RocketTest, ARocketFliesAtTheTargetWithARecordOfItsOwnAndEndsAtItsFirstHit) {
  // Straight ahead at the launcher's height, so the path runs level along +z and must cross the
  // glass at z = 15 before it reaches the target at z = 40.
  Marksman& player = MakeMarksman(Vector3(5.0f, 1.6f, 40.0f));
  gunner->target = &player;
  CountingHit& pane = Target("Glass", Vector3(5.0f, 1.6f, 15.0f), Vector3(3.0f, 3.0f, 0.05f));
  pane.GetSceneObject().SetLayer(engine::Layers::IndexOf("BulletThrough"));
  gunner->ShootRocket();
  EXPECT_FALSE(gunner->fakeRocket->ActiveSelf());
  engine::SceneObject* rocket = Rocket();
  ASSERT_NE(rocket, nullptr);
  auto* projectile = rocket->GetComponent<Projectile>();
  // Checked before any step: ShootRocket itself must switch on the projectile, the physics, the
  // sound and the trail.
  EXPECT_TRUE(projectile->Enabled());
  EXPECT_TRUE(projectile->Active());
  EXPECT_EQ(projectile->colliderLayerMask, bullets->bulletColliderLayerMask);
  EXPECT_FLOAT_EQ(projectile->muzzleSpeed, gunner->weaponData->speed);
  EXPECT_FALSE(rocket->GetComponent<engine::RigidBody>()->IsKinematic());
  EXPECT_TRUE(rocket->GetComponent<engine::AudioSource>()->Enabled());
  EXPECT_TRUE(rocket->GetComponent<engine::TrailRenderer>()->Enabled());
  const auto& prop = rocket->GetComponent<Bullet>()->bulletProp;
  ASSERT_NE(prop, nullptr);
  // A pointer comparison: the rocket must hold a record separate from the gunner's, so that later
  // changes to one do not reach the other.
  EXPECT_NE(prop, gunner->GetBulletProp());
  EXPECT_EQ(prop->weaponType, WeaponType::RPG);
  EXPECT_EQ(prop->agentType, AgentType::NPC);
  // A dot product above 0.99 allows about 8 degrees between the rocket's heading and +z.
  EXPECT_GT(glm::dot(rocket->GetTransform().Forward(), engine::Vec3::forward), 0.99f);

  // Drops what was logged up to the shot, so the counts below cover only the flight and the hit.
  log.Clear();
  // The Ref turns false when its object is destroyed; the raw pointer would dangle and must not be
  // used after the loop.
  const engine::Ref<engine::SceneObject> ref(rocket);
  for (int i = 0; i < 120 && ref; ++i) world.Step();
  EXPECT_FALSE(ref);  // destroyed at the glass it passes through: a rocket ends at its first hit
  ASSERT_EQ(pane.hits.size(), 1u);
  EXPECT_FALSE(bulletTime->InBulletTime());
  // Only x is matched, since the rocket flies along x = 5; the rest of the hit point is left open.
  EXPECT_EQ(log.CountContaining(engine::LogKind::INFO, "Rocket(Clone) hit Glass at (5.0, "), 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::INFO, ", the distance "), 1);
}

TEST_F(RocketTest, ARocketWithoutATargetIsNotFired) {
  // Cleared first so that the single error counted below can only come from ShootRocket.
  log.Clear();
  gunner->ShootRocket();
  EXPECT_EQ(Rocket(), nullptr);
  // The shot is refused before anything changes, so the launcher still shows its rocket.
  EXPECT_TRUE(gunner->fakeRocket->ActiveSelf());
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 1);
}

TEST_F(RocketTest, ARocketPastItsRangeIsDestroyed) {
  // About 49 away from the launcher and high up, so a rocket limited to 20 cannot reach the target
  // and has to end by its range.
  Marksman& player = MakeMarksman(Vector3(5.0f, 30.0f, 40.0f));
  gunner->target = &player;
  // Set before the shot, so that the rocket already leaves with the shorter range.
  gunner->weaponData->range = 20.0f;
  gunner->ShootRocket();
  const engine::Ref<engine::SceneObject> rocket(Rocket());
  // Makes sure that a rocket was fired; otherwise the empty Ref would pass the last check without
  // a flight.
  ASSERT_TRUE(rocket);
  for (int i = 0; i < 120 && rocket; ++i) world.Step();
  EXPECT_FALSE(rocket);
}

}  // namespace
}  // namespace worldtest
