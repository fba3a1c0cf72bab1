// The vehicles from their content templates: the car's horn and brake, a car and a robber car at
// a trigger, the bobbing pick-up truck, the random choice of a vehicle and the elevator's holes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "framework/ai/BehaviorTreeAgent.h"
#include "game/world/BulletHit.h"
#include "game/world/Car.h"
#include "game/world/Elevator.h"
#include "game/world/PickUpTruck.h"
#include "game/world/RandomVehicle.h"
#include "game/world/RobberCar.h"
#include "tests/game/world/CombatWorld.h"

namespace worldtest {
namespace {

using engine::Vector3;

// The base of each test here: it sets the frame length once for its world, so StepFrames(n) always
// covers n/60 of a second.
class VehiclesTest : public CombatWorld {
 protected:
  VehiclesTest() { world.SetFrameDelta(1.0f / 60.0f); }

  // The count runs from the start of the test and is not reset between calls, so the tests compare
  // totals.
  int OneShots(const char* clip) {
    return engine::AudioSystem::Of(world).Recorder()->Count(engine::AudioEventKind::ONE_SHOT, clip);
  }
  // A trigger box at `at`.
  engine::SceneObject& Trigger(const char* name, const Vector3& at) {
    engine::SceneObject& o = Box(name, at, Vector3(2.0f));
    // The collider is looked up and used without a null check, which relies on Box having added
    // one.
    o.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    return o;
  }
};

// A seed whose first draw from 0 to 99 is `draw`.
std::uint64_t SeedDrawing(int draw) {
  // Seeds are tried from 1 upwards, each with a fresh generator, so only a first draw counts. The
  // loop has no other exit: a draw outside 0 to 99 would never return.
  for (std::uint64_t seed = 1;; ++seed) {
    engine::Random probe(seed);
    if (probe.Range(0, 100) == draw) return seed;
  }
}

// ---- The horn and the brake --------------------------------------------------------------------------

struct HornCase {
  const char* name;
  int draw;
  bool busy;   // a sound is already playing
  bool clips;  // the car has horn clips
  bool sounds;
  // GoogleTest calls this to print a row by its name when a test fails, instead of dumping the
  // struct's bytes.
  friend void PrintTo(const HornCase& c, std::ostream* os) { *os << c.name; }
};

class HornTest : public VehiclesTest, public ::testing::WithParamInterface<HornCase> {};

TEST_P(HornTest, AHornSoundsForDrawsUpToItsRateWhenNothingPlays) {
  const HornCase& c = GetParam();
  Car& car = SpawnAs<Car>("Car", Vector3(0.0f));
  world.Step();
  if (!c.clips) car.hornSounds.clear();
  // The brake sound occupies the car's source before the horn is asked for. It is recorded under
  // CarBrake, so it does not disturb the CarHorn count.
  if (c.busy) car.PlayBrakeSound();
  // Seeding comes directly before the horn call, so that draws made by spawning, stepping or
  // braking cannot use up the chosen first value.
  engine::Random::Shared().Seed(SeedDrawing(c.draw));
  car.PlayHornSound();
  EXPECT_EQ(OneShots("CarHorn"), c.sounds ? 1 : 0);
}

// The rate is inclusive: a draw of 25 sounds and 26 does not. The last two rows use 0, a draw that
// would sound, so their silence can come only from the busy source or the missing clips.
const HornCase kHornCases[] = {
    {"DrawZero", 0, false, true, true},
    {"DrawAtTheRate", 25, false, true, true},
    {"DrawJustAbove", 26, false, true, false},
    {"DrawNinetyNine", 99, false, true, false},
    {"WhileTheBrakesSqueal", 0, true, true, false},
    {"WithoutClips", 0, false, false, false},
};
// GoogleTest builds the test names from these row names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Vehicles, HornTest, ::testing::ValuesIn(kHornCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VehiclesTest, TheCarTakesItsOwnAudioSourceAndBrakesAudibly) {
  Car& car = SpawnAs<Car>("Car", Vector3(0.0f));
  ASSERT_EQ(car._audioSource.Get(), car.GetComponent<engine::AudioSource>());
  car.PlayBrakeSound();
  EXPECT_EQ(OneShots("CarBrake"), 1);
  car._audioSource.Reset();
  car.PlayBrakeSound();
  car.PlayHornSound();
  // The total of 1 is the brake sound played before the reset; the two calls after it must add
  // nothing.
  EXPECT_EQ(OneShots("CarBrake") + OneShots("CarHorn"), 1) << "no source, no sound";
}

// ---- Triggers ----------------------------------------------------------------------------------------

TEST_F(VehiclesTest, OnlyACarSetToEscapeGetsAwayAtATrigger) {
  for (bool escapes : {true, false}) {
    // The second car stands 50 units away because the first car's trigger stays in the world at x
    // = 0 and must not touch it.
    Car& car = SpawnAs<Car>("Car", Vector3(escapes ? 0.0f : 50.0f, 0.0f, 0.0f));
    car.isToEscape = escapes;
    world.Step();
    Trigger("Exit", car.GetTransform().Position() + Vector3(0.0f, 0.75f, 0.0f));
    world.StepFrames(3);
    // A car that gets away also loses its collider and its behaviour tree; one that does not
    // escape stays on duty with both still enabled.
    EXPECT_EQ(car.agentState, escapes ? AgentState::ESCAPED : AgentState::DUTY) << escapes;
    EXPECT_EQ(car.GetComponent<engine::BoxCollider>()->Enabled(), !escapes) << escapes;
    EXPECT_EQ(car.BehaviorTreeAgent()->Enabled(), !escapes) << escapes;
  }
}

struct BoardingCase {
  const char* name;
  bool hitReaction;  // the collider carries a BulletHit
  bool character;    // its root is a character
  bool boards;
  friend void PrintTo(const BoardingCase& c, std::ostream* os) { *os << c.name; }
};

class BoardingTest : public VehiclesTest, public ::testing::WithParamInterface<BoardingCase> {};

TEST_P(BoardingTest, ARobberWhoseHitBoxTouchesTheGetawayCarHasEscaped) {
  const BoardingCase& c = GetParam();
  engine::SceneObject& getaway = Trigger("Getaway", Vector3(0.0f, 1.0f, 0.0f));
  getaway.AddComponent<RobberCar>();
  // The crate has no Npc, so the state checks at the end are skipped for it and only its being
  // active is tested.
  engine::SceneObject& robber = c.character ? SpawnAs<Npc>("Soldier", Vector3(20.0f, 0.0f, 0.0f)).GetSceneObject()
                                            : world.CreateObject("Crate");
  engine::SceneObject& body = Box("Body", Vector3(20.0f, 1.0f, 0.0f), Vector3(0.5f));
  body.AddComponent<engine::RigidBody>().SetIsKinematic(true);  // as a character's hit boxes have
  if (c.hitReaction) body.AddComponent<BulletHit>().rootObj = &robber;
  world.Step();
  // The box starts 20 units from the getaway car and is moved in after a first step, so the
  // contact begins during the frames that follow. The robber itself is not moved: the car can find
  // it only through the hit box's rootObj.
  body.GetTransform().SetPosition(Vector3(0.0f, 1.0f, 0.0f));
  world.StepFrames(3);
  EXPECT_EQ(robber.ActiveSelf(), !c.boards);
  if (auto* npc = robber.GetComponent<Npc>()) {
    EXPECT_EQ(npc->agentState, c.boards ? AgentState::ESCAPED : AgentState::DUTY);
    EXPECT_EQ(npc->BehaviorTreeAgent()->Enabled(), !c.boards);
  }
}

// Each of the last two rows takes away one condition of the first, showing that both the BulletHit
// and the character at its root are needed.
const BoardingCase kBoardingCases[] = {
    {"ARobber", true, true, true},
    {"AColliderWithoutAHitReaction", false, true, false},
    {"AHitReactionOfNoCharacter", true, false, false},
};
INSTANTIATE_TEST_SUITE_P(Vehicles, BoardingTest, ::testing::ValuesIn(kBoardingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The pick-up truck -------------------------------------------------------------------------------

TEST_F(VehiclesTest, ThePickUpTruckBobsAboutItsStartOnlyOnDutyAndNeverSinks) {
  PickUpTruck& truck = SpawnAs<PickUpTruck>("PickUpTruck", Vector3(4.0f, 2.0f, 7.0f));
  world.Step();
  EXPECT_EQ(truck._oriX, 4.0f);
  EXPECT_EQ(truck._oriY, 2.0f);
  const float dt = 1.0f / 60.0f;
  Vector3 last = truck.GetTransform().Position();
  float lowest = last.y, spread = 0.0f;
  // 600 frames are ten seconds of bobbing, in which lowest and spread collect the extremes checked
  // after the loop.
  for (int frame = 0; frame < 600; ++frame) {
    world.Step();
    const Vector3 p = truck.GetTransform().Position();
    // One frame may move the truck by at most kHoverSpeed / 60, with 1e-4 allowed for rounding; a
    // jump to a new position would fail here.
    EXPECT_LE(engine::Distance(p, last), Vehicle::kHoverSpeed * dt + 1e-4f) << frame;
    EXPECT_EQ(p.z, 7.0f);
    lowest = std::min(lowest, p.y);
    spread = std::max(spread, std::abs(p.x - 4.0f));
    last = p;
  }
  EXPECT_GE(lowest, 2.0f);
  EXPECT_GT(spread, 0.5f) << "it moves along x";
  EXPECT_LE(spread, 3.0f);
  // The same truck goes through the states in turn. In each it must keep exactly the same position
  // for 30 frames, half a second.
  for (AgentState state : {AgentState::HIT, AgentState::COMBAT, AgentState::ESCAPED}) {
    truck.agentState = state;
    const Vector3 held = truck.GetTransform().Position();
    world.StepFrames(30);
    EXPECT_EQ(truck.GetTransform().Position(), held) << ToString(state);
  }
}

// ---- One random vehicle of a set ---------------------------------------------------------------------

TEST_F(VehiclesTest, ARandomVehicleShowsOneOfItsSetAtATime) {
  // The object is created asleep so that the set can be filled before it wakes; waking and the
  // first step then find all three cars to hide.
  engine::SceneObject& stage = world.CreateObjectAsleep("Vehicles", nullptr);
  auto& random = stage.AddComponent<RandomVehicle>();
  EXPECT_EQ(random.GetCar(), nullptr) << "an empty set shows nothing";
  std::vector<engine::SceneObject*> cars;
  for (int i = 0; i < 3; ++i) {
    cars.push_back(&Spawn("Car", Vector3(10.0f * static_cast<float>(i), 0.0f, 0.0f)));
    random._vehicles.emplace_back(*cars.back());
  }
  world.Awaken(stage);
  world.Step();
  for (engine::SceneObject* car : cars) EXPECT_FALSE(car->ActiveSelf()) << "hidden at the start";
  // The choice is random and not seeded, so the loop checks what must hold whichever car is
  // picked, including the same one twice running.
  for (int draw = 0; draw < 20; ++draw) {
    engine::SceneObject* shown = random.GetCar();
    ASSERT_NE(shown, nullptr);
    int active = 0;
    for (engine::SceneObject* car : cars) active += car->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, 1) << "the previous one is hidden";
    EXPECT_TRUE(shown->ActiveSelf());
  }
  // With one vehicle the same one is hidden and shown again.
  random._vehicles = {engine::Ref<engine::SceneObject>(*cars[0])};
  random._preVehicle = *cars[0];
  struct Counter final : engine::Component {
    int enables = 0;
    void OnEnable() override { ++enables; }
  };
  // The car has to be active before GetCar: showing it again raises OnEnable only if it was hidden
  // first, so a count of 1 proves both steps.
  cars[0]->SetActive(true);
  Counter& counter = cars[0]->AddComponent<Counter>();
  // Adding the component to an active object may already have called OnEnable, so the count starts
  // again from zero here.
  counter.enables = 0;
  EXPECT_EQ(random.GetCar(), cars[0]);
  EXPECT_TRUE(cars[0]->ActiveSelf());
  EXPECT_EQ(counter.enables, 1) << "deactivated and reactivated";
}

// ---- The elevator ------------------------------------------------------------------------------------

TEST_F(VehiclesTest, TheElevatorListsItsFirstHoleBeforeItsFirstFrame) {
  Elevator& elevator = SpawnAs<Elevator>("Elevator", Vector3(0.0f));
  EXPECT_TRUE(elevator.holes.empty());
  // The list is still empty after spawning; this single step fills it with the first hole, while
  // the second exists but stays inactive.
  world.Step();
  ASSERT_EQ(elevator.holes.size(), 1u);
  EXPECT_EQ(elevator.holes[0].Get(), elevator.firstShotHole.Get());
  ASSERT_NE(elevator.secondShotHole.Get(), nullptr);
  EXPECT_FALSE(elevator.secondShotHole->GetSceneObject().ActiveSelf());
}

}  // namespace
}  // namespace worldtest
