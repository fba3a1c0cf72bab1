// The stage props' hit reactions side by side: what one hit does, and what a second one does a
// little later (the once-only props do nothing more; the delayed ones have acted meanwhile).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/sequence/SequenceAsset.h"
#include "game/world/BulletHitCutscenes.h"
#include "game/world/BulletHitMachines.h"
#include "game/world/BulletHitProps.h"
#include "game/world/BulletHitRoles.h"
#include "game/world/Car.h"
#include "game/world/Elevator.h"
#include "tests/game/world/HitWorld.h"

namespace worldtest {
namespace {

using engine::Vector3;

// Hits each stage prop twice and compares its state, put into a few words, with a table. A row's
// build function makes the prop with whatever it acts on and leaves them in the fixture, from
// which the row's observe function later reads. Time runs in frames of 0.1 s, so a delay of one
// second ends between the two observations. A second, smaller table fires real bullets at the
// elevator's glass to find how close to the hole they have to pass.
const Vector3 kProp(4.0f, 1.0f, 10.0f);  // where every prop stands

// The table's builders and observers are free functions: what they use is public.
class StagePropHits : public HitWorld {
 public:
  using CombatWorld::content;
  using CombatWorld::SpawnAs;
  using CombatWorld::world;
  using HitWorld::CountInstances;

  StagePropHits() {
    world.SetFrameDelta(0.1f);
    npc = &SpawnAs<Npc>("Soldier", Vector3(0.0f, 0.0f, 30.0f));
    player = &MakeMarksman(Vector3(0.0f, 1.5f, 0.0f));
  }
  template <class T>
  T& Prop(const char* name) {
    // The prop is its own root unless a builder sets another one, as the bus does.
    T& r = Box(name, kProp, Vector3(1.0f)).AddComponent<T>();
    r.rootObj = &r.GetSceneObject();
    return r;
  }
  // Effects start switched off, so an "on" in an observation can only come from the reaction.
  engine::SceneObject& Hidden(const char* name) {
    engine::SceneObject& o = world.CreateObject(name);
    o.SetActive(false);
    return o;
  }
  // A missing object reads as "off", just like a hidden one.
  static std::string Shown(const engine::SceneObject* o) { return o != nullptr && o->ActiveSelf() ? "on" : "off"; }
  static std::string Shown(const engine::Transform* t) { return Shown(t != nullptr ? &t->GetSceneObject() : nullptr); }
  int OneShots(const char* clip) {
    return engine::AudioSystem::Of(world).Recorder()->Count(engine::AudioEventKind::ONE_SHOT, clip);
  }

  Npc* npc = nullptr;  // whom a prop acts on: a car's neighbour, the bus, Alex
  Marksman* player = nullptr;
  Car* car = nullptr;
  Car* boss = nullptr;
  Elevator* elevator = nullptr;
  int plays = 0;
  // Set only by builders whose observer needs it. The observer casts it back to the builder's
  // type, so the two have to be paired correctly in a row.
  BulletHit* prop = nullptr;
};

// Both functions are plain pointers, so a lambda in the table can't capture anything; a distance
// has to be written into its body.
struct PropCase {
  const char* name;
  // Builds the prop and what it acts on; returns the reaction.
  BulletHit& (*build)(StagePropHits&);
  // The state the case watches, in a few words.
  std::string (*observe)(StagePropHits&);
  Vector3 hitPoint;
  WeaponType weapon;
  const char* afterFirstHit;   // 0.1 s after it
  const char* afterSecondHit;  // 1.5 s after the first, 0.1 s after the second
  friend void PrintTo(const PropCase& c, std::ostream* os) { *os << c.name; }
};

class StagePropHitTable : public StagePropHits, public ::testing::WithParamInterface<PropCase> {};

TEST_P(StagePropHitTable, OneHitThenAnother) {
  const PropCase& c = GetParam();
  BulletHit& reaction = c.build(*this);
  world.Step();
  // Calls the reaction directly, without a bullet in flight, then runs one frame so that the state
  // is read 0.1 s after the hit.
  const auto shoot = [&] {
    reaction.OnHit(FakeBullet(AgentType::PLAYER, engine::Vec3::forward, 30.0f, c.weapon), c.hitPoint, engine::Vec3::back);
    world.Step();
  };
  shoot();
  EXPECT_EQ(c.observe(*this), c.afterFirstHit);
  // One frame has passed, 13 follow here and shoot adds another. That makes 15 frames, or 1.5 s,
  // at the second observation, with the second hit itself at 1.4 s.
  world.StepFrames(13);
  shoot();
  EXPECT_EQ(c.observe(*this), c.afterSecondHit);
}

// ---- The props ---------------------------------------------------------------------------------------

BulletHit& Hydrant(StagePropHits& t, float carDistance) {
  auto& h = t.Prop<BulletHitHydrant>("Hydrant");
  h._waterSpray = t.Hidden("WaterSpray");
  // Props stand at y = 1, so the -1 puts the car on the ground. At 3 units it is caught and
  // crashes, at 8 it stays on duty.
  t.car = &t.SpawnAs<Car>("Car", kProp + Vector3(carDistance, -1.0f, 0.0f));
  t.prop = &h;
  return h;
}
std::string Sprayed(StagePropHits& t) {
  return "spray " + t.Shown(static_cast<BulletHitHydrant*>(t.prop)->_waterSpray.Get()) + ", car " +
         std::string(ToString(t.car->agentState));
}

BulletHit& OilTruck(StagePropHits& t, float bossDistance) {
  auto& h = t.Prop<BulletHitOilTruck>("OilTruck");
  t.car = &t.SpawnAs<Car>("Car", kProp + Vector3(0.0f, -1.0f, 5.0f));
  // Both cars are offset by 5 along z, so bossDistance is the distance between them. With a range
  // of 10, a boss at 6 is caught and one at 30 is not.
  t.boss = &t.SpawnAs<Car>("Car", kProp + Vector3(bossDistance, -1.0f, 5.0f));
  h._oilTruck = t.car;
  h._bossCar = t.boss;
  h._explosionRange = 10.0f;
  h._speedDownVal = 4.0f;  // from 10 to none in 2.5 s
  h._fireAndSmokeDelay = 1.0f;
  for (auto [field, name] : {std::pair{&h._dirt, "Dirt"}, std::pair{&h._explosion, "Explosion"},
                             std::pair{&h._fire, "Fire"}, std::pair{&h._smoke, "Smoke"}}) {
    *field = t.Hidden(name).GetTransform();
  }
  // The loop hid the dirt with the other effects, but it belongs to the truck's normal look and
  // has to be showing before the hit.
  h._dirt->GetSceneObject().SetActive(true);
  t.prop = &h;
  return h;
}
std::string Burning(StagePropHits& t) {
  auto& h = *static_cast<BulletHitOilTruck*>(t.prop);
  // Adding 0.5 rounds the speed to the nearest whole number, so 9.6 shortly after the hit still
  // reads as 10. After 1.5 s of slowing down it is 10 - 4 * 1.5 = 4. With the boss in range the
  // truck is hit instead and its speed stays at 10.
  return "explosion " + t.Shown(h._explosion.Get()) + ", fire " + t.Shown(h._fire.Get()) + ", dirt " +
         t.Shown(h._dirt.Get()) + ", truck " + std::string(ToString(t.car->agentState)) + " at " +
         std::to_string(static_cast<int>(t.car->speed + 0.5f)) + ", boss " + std::string(ToString(t.boss->agentState));
}

BulletHit& Bomb(StagePropHits& t) {
  auto& h = t.Prop<BulletHitBomb>("Bomb");
  // The soldier stands in for the bus, since what is observed is an agent's state.
  h._bus = t.npc;
  return h;
}
BulletHit& Bus(StagePropHits& t) {
  auto& h = t.Prop<BulletHitBus>("Bus");
  // Replaces the root set by Prop: the agent that is to be hit is found through it.
  h.rootObj = &t.npc->GetSceneObject();
  h._explosion = true;
  // Not yet over at the first observation (0.1 s) but over at the second (1.5 s), so the row reads
  // DUTY and then HIT.
  h._explosionDelay = 1.0f;
  return h;
}
BulletHit& Glass(StagePropHits& t) {
  auto& h = t.Prop<BulletHitAlexGlass>("Glass");
  h._Alex = t.npc;
  h._dodgeDelayTime = 1.0f;
  return h;
}
std::string NpcState(StagePropHits& t) {
  return std::string(ToString(t.npc->agentState)) + (t.npc->target ? ", on the player" : "");
}

BulletHit& MoneyBag(StagePropHits& t) {
  auto& h = t.Prop<BulletHitMoneyBag>("MoneyBag");
  h._moneyAirTemplate = t.content.TemplateObject("HitFXDust");
  h._audioSource = &h.GetSceneObject().AddComponent<engine::AudioSource>();
  // 800 samples at 8000 a second last 0.1 s. The clip's name is what the observer counts the
  // sounds by.
  h._hitSound = engine::AssetRef<engine::AudioClip>(
      std::make_shared<engine::AudioClip>("Notes", 1, 8000, std::vector<float>(800, 0.1f)));
  t.prop = &h;
  return h;
}
std::string Notes(StagePropHits& t) {
  return std::to_string(t.CountInstances("HitFXDust", &t.prop->rootObj->GetTransform())) + " bursts, " +
         std::to_string(t.OneShots("Notes")) + " sounds";
}

BulletHit& Mound(StagePropHits& t) {
  auto& h = t.Prop<BulletHitEarthMound>("Mound");
  h._explosionTemplate = t.content.TemplateObject("HitFXBlood");
  t.prop = &h;
  return h;
}
std::string Blown(StagePropHits& t) {
  return std::to_string(t.CountInstances("HitFXBlood", &t.prop->GetTransform())) + " explosions";
}

BulletHit& SecurityEye(StagePropHits& t) {
  auto& h = t.Prop<BulletHitSecurityEye>("SecurityEye");
  auto& director = t.world.CreateObject("Cutscene").AddComponent<engine::SequenceDirector>();
  // Otherwise the cutscene would play without a hit and be counted too.
  director.playOnStart = false;
  auto asset = std::make_shared<engine::SequenceAsset>();
  // Playback is over well before the second hit at 1.4 s, so a single play shows that the reaction
  // works once, not that the cutscene was still running.
  asset->duration = 0.5;
  director.SetSequence(asset);
  director.played.AddListener([&t](engine::SequenceDirector&) { ++t.plays; });
  h._cg = &director;
  return h;
}
std::string Plays(StagePropHits& t) { return std::to_string(t.plays) + " plays"; }

BulletHit& ElevatorGlass(StagePropHits& t) {
  t.elevator = &t.SpawnAs<Elevator>("Elevator", kProp + Vector3(0.0f, -1.0f, 0.0f));
  // The reaction comes with the elevator template, so nothing is built through Prop and the root
  // stays as the template has it.
  auto* h = t.elevator->GetComponentInChildren<BulletHitElevator>();
  t.prop = h;
  return *h;
}
std::string Marked(StagePropHits& t) {
  const engine::Transform& mark = *t.elevator->secondShotHole;
  // The limit of 0.11 agrees with the bullets below, which pass at 0.09 from the hole and are
  // stopped at 0.12.
  const Vector3 hole = t.elevator->firstShotHole->Position();
  return "mark " + t.Shown(&mark) + (engine::Distance(mark.Position(), hole) < 0.11f ? " at the hole" : " elsewhere") +
         ", " + std::to_string(t.OneShots("GlassRing")) + " rings";
}
// The elevator template's hole, and a point on its pane away from it.
const Vector3 kHole = kProp + Vector3(0.35f, 1.25f - 1.0f + 0.3f, 0.97f);
// This point is 0.85 to the side of the hole and 0.8 below it, far outside that limit.
const Vector3 kPane = kProp + Vector3(-0.5f, 1.25f - 1.0f - 0.5f, 0.98f);

// The texts are compared whole, so a change of wording in an observer has to be made in its rows
// too. Rows with the same text twice are props that a second hit does not change; where the texts
// differ, either a delay has ended or each hit counts.
const PropCase kPropCases[] = {
    {"HydrantBesideACar", [](StagePropHits& t) -> BulletHit& { return Hydrant(t, 3.0f); }, Sprayed, kProp,
     WeaponType::SNIPER, "spray on, car CRASH", "spray on, car CRASH"},
    {"HydrantWithTheCarPast", [](StagePropHits& t) -> BulletHit& { return Hydrant(t, 8.0f); }, Sprayed, kProp,
     WeaponType::SNIPER, "spray on, car DUTY", "spray on, car DUTY"},
    {"OilTruckBesideTheBoss", [](StagePropHits& t) -> BulletHit& { return OilTruck(t, 6.0f); }, Burning, kProp,
     WeaponType::SNIPER, "explosion off, fire off, dirt on, truck HIT at 10, boss HIT",
     "explosion off, fire off, dirt on, truck HIT at 10, boss HIT"},
    {"OilTruckAlone", [](StagePropHits& t) -> BulletHit& { return OilTruck(t, 30.0f); }, Burning, kProp,
     WeaponType::SNIPER, "explosion on, fire off, dirt on, truck DUTY at 10, boss DUTY",
     "explosion on, fire on, dirt on, truck DUTY at 4, boss DUTY"},
    {"Bomb", Bomb, NpcState, kProp, WeaponType::SNIPER, "HIT", "HIT"},
    {"BusSetToExplode", Bus, NpcState, kProp, WeaponType::SNIPER, "DUTY", "HIT"},
    {"AlexsGlass", Glass, NpcState, kProp, WeaponType::SNIPER, "DUTY", "DUTY, on the player"},
    {"MoneyBag", MoneyBag, Notes, kProp, WeaponType::SNIPER, "1 bursts, 1 sounds", "2 bursts, 2 sounds"},
    {"MoundShotByARifle", Mound, Blown, kProp, WeaponType::SNIPER, "0 explosions", "0 explosions"},
    {"MoundShotByARocket", Mound, Blown, kProp, WeaponType::RPG, "1 explosions", "2 explosions"},
    {"SecurityEye", SecurityEye, Plays, kProp, WeaponType::SNIPER, "1 plays", "1 plays"},
    {"ElevatorAtItsHole", ElevatorGlass, Marked, kHole, WeaponType::SNIPER, "mark on at the hole, 0 rings",
     "mark on at the hole, 0 rings"},
    {"ElevatorElsewhere", ElevatorGlass, Marked, kPane, WeaponType::SNIPER, "mark on elsewhere, 1 rings",
     "mark on elsewhere, 2 rings"},
};
INSTANTIATE_TEST_SUITE_P(StageProps, StagePropHitTable, ::testing::ValuesIn(kPropCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Bullets through the elevator's glass -------------------------------------------------------------

struct ThroughCase {
  const char* name;
  float offset;  // from the hole, along the pane
  bool passes;
  friend void PrintTo(const ThroughCase& c, std::ostream* os) { *os << c.name; }
};

class ElevatorBulletTest : public StagePropHits, public ::testing::WithParamInterface<ThroughCase> {};

TEST_P(ElevatorBulletTest, ABulletMeetingTheGlassAtAHoleFliesOnThroughIt) {
  const ThroughCase& c = GetParam();
  // Real bullets fly here, so the frames are much shorter than the 0.1 s set by the fixture.
  world.SetFrameDelta(1.0f / 60.0f);
  // Called only for what it leaves in the fixture; the bullet finds the reaction by itself when it
  // strikes the glass.
  ElevatorGlass(*this);
  // Stands 10 units behind the glass and is 10 wide, so a bullet that gets through at any of the
  // offsets is sure to meet it.
  CountingHit& wall = Target("Wall", kProp + Vector3(0.0f, 0.0f, 10.0f), Vector3(10.0f, 10.0f, 0.5f));
  world.Step();
  const Vector3 hole = elevator->firstShotHole->Position();
  // Starts 20 units in front of the hole and flies straight at the glass, so the offset at the
  // start is also the offset at the pane, apart from the drop.
  player->CreateBullet(true, false, false, hole + Vector3(c.offset, 0.0f, -20.0f), engine::Vec3::forward);
  for (int i = 0; i < 60 && !bullets->FlyingBullets().empty(); ++i) world.Step();
  EXPECT_EQ(wall.hits.size(), c.passes ? 1u : 0u);
  // The glass rings only when it stops the bullet, so a shot gives either a hit on the wall or a
  // ring, not both.
  EXPECT_EQ(OneShots("GlassRing"), c.passes ? 0 : 1);
  // Either way the mark shows where it struck.
  EXPECT_TRUE(elevator->secondShotHole->GetSceneObject().ActiveSelf());
  EXPECT_NEAR(elevator->secondShotHole->Position().x, hole.x + c.offset, 1e-3f);
}

// The two middle rows close in on the limit from both sides: a change of a few hundredths in the
// width of the hole makes one of them fail.
const ThroughCase kThroughCases[] = {
    {"AtTheHole", 0.0f, true}, {"JustInside", 0.09f, true}, {"JustOutside", 0.12f, false}, {"FarFromIt", 0.6f, false}};
INSTANTIATE_TEST_SUITE_P(StageProps, ElevatorBulletTest, ::testing::ValuesIn(kThroughCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace worldtest
