// Cars under their behaviour tree (BTAssets/Car) on the runaway-truck stage: the car drives its
// route, a shot hydrant beside it crashes it (it skids, turns aside and stops for good), the
// driver's markers; and the car's conditions one by one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/SceneLoader.h"
#include "game/world/Arrow.h"
#include "game/world/ArrowMgr.h"
#include "game/world/BulletHitMachines.h"
#include "game/world/Car.h"
#include "game/world/CarActions.h"
#include "game/world/CarConditions.h"
#include "tests/game/world/HitWorld.h"
#include "tests/game/world/PlayerWorld.h"

namespace worldtest {
namespace {

using engine::Vector3;

// Tests the car on two worlds driven frame by frame. In the stage world the car's own tree moves
// it, and a hydrant hit directly by the test turns its state to CRASH and then back to DUTY. In
// the driver world a car, a driver and a marker manager are spawned by hand, and the conditions
// and actions are also run on their own, without a tree. The car's agentState links both halves:
// tests read it as a result or write it to start a crash. Frames stand for time, 60 to the second
// on the stage and 10 in the driver world.
float Flat(const Vector3& a, const Vector3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }
float Yaw(const engine::Transform& t) { return engine::EulerAngles(t.Rotation()).y; }

class RunawayTruckStage : public PlayerWorld {
 protected:
  RunawayTruckStage() {
    world.SetFrameDelta(1.0f / 60.0f);
    auto& loader = world.AddSystem<engine::SceneLoader>(world, content);
    // ASSERT macros return from the function and so cannot be used in a constructor. A failed load
    // is only recorded here, and car or hydrant stays null when its object or component is not
    // found.
    EXPECT_NE(loader.LoadScene("VehicleShowcase", engine::SceneLoadMode::ADDITIVE), nullptr);
    engine::SceneObject* truck = world.Find("Truck");
    car = truck != nullptr ? truck->GetComponent<Car>() : nullptr;
    engine::SceneObject* hydrantObject = world.Find("Hydrant");
    hydrant = hydrantObject != nullptr ? hydrantObject->GetComponent<BulletHitHydrant>() : nullptr;
    for (const char* name : {"Route/A", "Route/B", "Route/C", "Route/D"}) route.push_back(world.Find(name)->GetTransform().Position());
  }
  // Drives until the car is on the stretch by the hydrant, at most `seconds`.
  bool DriveToTheHydrant(float seconds) {
    // The 60 matches the frame delta set in the constructor, so 5 seconds are at most 300 steps.
    // Changing one without the other would stretch or shrink the limit.
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
      world.Step();
      const Vector3 p = car->GetTransform().Position();
      // The window is 2 units long in x. At 10 units a second a frame covers about 0.17, so the
      // car cannot jump over it between two checks.
      if (std::abs(p.z - 23.0f) < 0.1f && std::abs(p.x) < 1.0f) return true;
    }
    return false;
  }
  // Errors of the stage itself: the test's world has no screens and no stage data, as it knows.
  int StageErrors() const {
    // Only the two expected messages are taken off the total, so an error of another kind still
    // leaves a count above zero.
    return log.Count(engine::LogKind::ERROR) - log.CountContaining(engine::LogKind::ERROR, "no UI asset registered") -
           log.CountContaining(engine::LogKind::ERROR, "PlayerTaskMgr: no stage data");
  }
  void ShootTheHydrant() {
    engine::SceneObject& bullet = world.CreateObject("Bullet");
    // The hit is delivered by a direct call, with no flight or collision, so its effects can be
    // checked before the next step.
    hydrant->OnHit(bullet, hydrant->GetTransform().Position(), engine::Vec3::back);
  }

  Car* car = nullptr;
  BulletHitHydrant* hydrant = nullptr;
  std::vector<Vector3> route;
};

TEST_F(RunawayTruckStage, TheCarDrivesRoundItsRouteFacingTheWayItGoes) {
  ASSERT_NE(car, nullptr);
  ASSERT_EQ(car->path.size(), 4u) << "the scene names the route";
  // Starts far above the size of the route, so the first measured distance replaces it.
  std::vector<float> nearest(route.size(), 1e9f);
  Vector3 last = car->GetTransform().Position();
  int facingAhead = 0, moving = 0;
  // Two laps of 2 x (40 + 22) units at 10 units a second.
  for (int frame = 0; frame < 60 * 13; ++frame) {
    world.Step();
    const Vector3 p = car->GetTransform().Position();
    for (std::size_t i = 0; i < route.size(); ++i) nearest[i] = std::min(nearest[i], Flat(p, route[i]));
    const Vector3 step = p - last;
    // At 10 units a second a step may be 10 / 60, about 0.167, plus a small rounding margin. A
    // jump to a waypoint would exceed it.
    EXPECT_LE(engine::Magnitude(step), car->speed / 60.0f + 1e-3f);
    // Frames without movement are left out, since a step of almost no length has no usable
    // direction to normalize.
    if (engine::Magnitude(step) > 1e-4f) {
      ++moving;
      // A dot product of 0.9 allows about 26 degrees between the movement and the car's forward
      // axis.
      if (engine::Dot(engine::Normalized(step), car->GetTransform().Forward()) > 0.9f) ++facingAhead;
    }
    last = p;
  }
  // The limit of 0.01 is far smaller than one step, so the car has to land on each waypoint;
  // passing by or cutting the corner would fail.
  for (std::size_t i = 0; i < route.size(); ++i) EXPECT_LT(nearest[i], 0.01f) << "waypoint " << i;
  // Of the 780 frames more than 720 must show movement, which leaves no room for long halts at the
  // corners.
  EXPECT_GT(moving, 60 * 12);
  EXPECT_GT(facingAhead, moving * 9 / 10) << "it turns toward each next waypoint";
  EXPECT_EQ(car->agentState, AgentState::DUTY);
  EXPECT_EQ(StageErrors(), 0) << Errors();
}

TEST_F(RunawayTruckStage, AHydrantShotAsTheCarPassesCrashesItToAStandstill) {
  ASSERT_NE(hydrant, nullptr);
  ASSERT_TRUE(DriveToTheHydrant(5.0f));
  const Vector3 at = car->GetTransform().Position();
  const float yaw = Yaw(car->GetTransform());
  ShootTheHydrant();
  // No step lies between the shot and this check: the state has to change inside the hydrant's hit
  // handler, before the tree runs again.
  EXPECT_EQ(car->agentState, AgentState::CRASH);
  EXPECT_TRUE(world.Find("Hydrant/WaterSpray")->ActiveSelf());
  RunFor(1.0f);
  // Counted after a whole second of crashing, so a brake sound restarted on later frames would
  // show as more than 1.
  EXPECT_EQ(engine::AudioSystem::Of(world).Recorder()->Count(engine::AudioEventKind::ONE_SHOT, "CarBrake"), 1);
  // With an even slowdown from 4 to 0 over 2 s, the first second covers 4 - 1 = 3 units, still
  // short of the full 4.
  EXPECT_LT(Flat(car->GetTransform().Position(), at), 4.0f);
  // Brings the time since the shot to 2.1 s, just past the end of the skid but before the crash
  // state ends.
  RunFor(1.1f);
  // 4 units a second down to none over 2 s: 4 units on; 60 degrees aside.
  const Vector3 stopped = car->GetTransform().Position();
  EXPECT_NEAR(Flat(stopped, at), 4.0f, 0.3f);
  // Adding 360 before the remainder keeps the angle positive across the wrap: from yaw 10 to 310
  // gives -300 + 360 = 60, and from 350 to 290 gives 420, again 60. The turn must lower the yaw.
  EXPECT_NEAR(std::fmod(yaw - Yaw(car->GetTransform()) + 360.0f, 360.0f), 60.0f, 1.0f);
  EXPECT_EQ(car->agentState, AgentState::CRASH) << "the crash lasts the tree's 3 s";
  // Now 3.1 s have passed since the shot, just beyond the 3 s crash.
  RunFor(1.0f);
  EXPECT_EQ(car->agentState, AgentState::DUTY);
  // DUTY alone does not set the car driving again, so five more seconds are run to show that it
  // stays put.
  RunFor(5.0f);
  EXPECT_LT(Flat(car->GetTransform().Position(), stopped), 1e-4f) << "it waits where it stopped";
  // Spraying is a once-only affair: a second shot changes nothing.
  ShootTheHydrant();
  EXPECT_EQ(car->agentState, AgentState::DUTY);
  EXPECT_EQ(StageErrors(), 0) << Errors();
}

TEST_F(RunawayTruckStage, AHydrantShotWithNoCarNearSpraysAndCrashesNothing) {
  world.Step();
  ShootTheHydrant();
  EXPECT_TRUE(world.Find("Hydrant/WaterSpray")->ActiveSelf());
  EXPECT_EQ(car->agentState, AgentState::DUTY);
  // The hydrant was shot while the car was elsewhere, so the car must now come by on its normal
  // drive. The limit of 60 s is generous, as a lap takes about 12.
  ASSERT_TRUE(DriveToTheHydrant(60.0f));
  EXPECT_EQ(car->agentState, AgentState::DUTY) << "the spray is on already";
}

// ---- The driver's markers --------------------------------------------------------------------------

class CarDriverTest : public HitWorld {
 protected:
  CarDriverTest() {
    world.SetFrameDelta(0.1f);
    // The object is created asleep so that the marker templates are in place before the manager
    // wakes at Awaken.
    engine::SceneObject& o = world.CreateObjectAsleep("Arrows", nullptr);
    arrows = &o.AddComponent<ArrowMgr>();
    for (auto [type, name] : {std::pair{ArrowType::ENEMY, "ArrowEnemy"}, std::pair{ArrowType::TIMER, "ArrowTimer"}}) {
      ArrowData data;
      data.arrowType = type;
      data.arrowTemplate = content.TemplateObject(name);
      arrows->_arrowTemplates.push_back(data);
    }
    world.Awaken(o);
    car = &SpawnAs<Car>("Car", Vector3(0.0f));
    // The driver stands 30 units ahead of the car, well beyond the 7 units that the distance test
    // looks ahead.
    driver = &SpawnAs<Npc>("Soldier", Vector3(0.0f, 0.0f, 30.0f));
    car->_driver = driver;
  }
  std::string Marker() {
    const Arrow* a = arrows->GetArrow(driver->GetSceneObject());
    return a != nullptr ? a->GetSceneObject().Name() : "none";
  }
  ArrowMgr* arrows = nullptr;
  Car* car = nullptr;
  Npc* driver = nullptr;
};

TEST_F(CarDriverTest, TheDriverShowsTheTimerWhileTheCarCrashesAndTheEnemyMarkerAfter) {
  world.Step();
  car->agentState = AgentState::CRASH;
  world.Step();
  EXPECT_EQ(Marker(), "ArrowTimer(Clone)");
  // Together with the step before, this makes 29 frames of 0.1 s, or 2.9 s of the crash. The next
  // 3 frames take it to 3.2 s, past its 3 s end.
  world.StepFrames(28);
  EXPECT_EQ(Marker(), "ArrowTimer(Clone)");
  world.StepFrames(3);
  EXPECT_EQ(Marker(), "ArrowEnemy(Clone)");
  EXPECT_EQ(car->agentState, AgentState::DUTY);
}

// ---- The conditions ---------------------------------------------------------------------------------

template <class Impl>
Impl Awake(engine::Transform& owner) {
  Impl impl;
  // The owner is set before OnAwake so that the awake hook can already look up components on it.
  // OnStart is left to the caller, as no tree runs this task.
  impl.SetTransform(&owner);
  impl.OnAwake();
  return impl;
}

TEST_F(CarDriverTest, TheCarConditionsAskTheCarAndItsDriver) {
  world.Step();
  auto crash = Awake<Daruvex::AI::BT::InCarCrashImpl>(car->GetTransform());
  auto driverDead = Awake<Daruvex::AI::BT::IsCarDriverDeadImpl>(car->GetTransform());
  EXPECT_FALSE(crash.Check());
  EXPECT_FALSE(driverDead.Check());
  car->agentState = AgentState::CRASH;
  driver->agentState = AgentState::HIT;
  EXPECT_TRUE(crash.Check());
  EXPECT_TRUE(driverDead.Check());
  car->_driver.Reset();
  // The driver object is still in state HIT; only the car's reference to it is gone, so the answer
  // has to come through that reference.
  EXPECT_FALSE(driverDead.Check()) << "no driver, none dead";

  // On an object that is no car: reported once each, and false.
  engine::SceneObject& crate = world.CreateObject("Crate");
  auto lost = Awake<Daruvex::AI::BT::InCarCrashImpl>(crate.GetTransform());
  auto lostDriver = Awake<Daruvex::AI::BT::IsCarDriverDeadImpl>(crate.GetTransform());
  EXPECT_FALSE(lost.Check());
  EXPECT_FALSE(lostDriver.Check());
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "'Crate' has no Car"), 2);
}

TEST_F(CarDriverTest, TooCloseLooksAheadAsFarAsADrawnDistance) {
  world.Step();
  auto tooClose = Awake<Daruvex::AI::BT::IsCarTooCloseImpl>(car->GetTransform());
  tooClose.minDistanceFromPreCar = 3.0f;
  tooClose.maxDistanceFromPreCar = 7.0f;
  tooClose.layerMask = engine::Layers::kDefaultRaycastLayers;
  EXPECT_FALSE(tooClose.Check()) << "nothing ahead, only its own body";
  // A car whose back is 5 ahead is close on some draws and not on others.
  Box("CarAhead", Vector3(0.0f, 0.75f, 7.1f), Vector3(1.8f, 1.5f, 4.2f));
  int close = 0;
  // If the draws spread evenly over 3 to 7, about half reach the box, so 40 equal answers in a row
  // are next to impossible.
  for (int i = 0; i < 40; ++i) close += tooClose.Check() ? 1 : 0;
  EXPECT_GT(close, 0);
  EXPECT_LT(close, 40);
  // The driver is on the way too, but at 30 units it lies out of reach, so a mask without the
  // box's layer finds nothing.
  tooClose.layerMask = engine::Layers::GetMask({"Character"});
  EXPECT_FALSE(tooClose.Check()) << "out of the mask";
}

TEST_F(CarDriverTest, TravelWithOneWaypointSucceedsAtOnceAndCrashOnANonCarFails) {
  engine::SceneObject& only = world.CreateObject("Only");
  only.GetTransform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
  // The only waypoint is 10 units off, so success with the car still at the origin shows that a
  // single-point path is not driven at all.
  car->path = {engine::Ref<engine::Transform>(only.GetTransform())};
  auto travel = Awake<CarTravelImpl>(car->GetTransform());
  EXPECT_EQ(travel.Run(), Daruvex::AI::BT::TaskStatus::SUCCESS);
  EXPECT_EQ(car->GetTransform().Position(), Vector3(0.0f));

  engine::SceneObject& crate = world.CreateObject("Crate");
  auto crash = Awake<CarCrashImpl>(crate.GetTransform());
  // Start, run and end are all called, since each has to cope with an owner that has no Car.
  crash.OnStart();
  EXPECT_EQ(crash.Run(), Daruvex::AI::BT::TaskStatus::FAILURE);
  crash.OnEnd();
  auto wait = Awake<CarWaitImpl>(crate.GetTransform());
  EXPECT_EQ(wait.Run(), Daruvex::AI::BT::TaskStatus::FAILURE);
  // One report comes from the crash task and one from the wait task; repeated reports from the
  // later calls would raise the count.
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "'Crate' has no Car"), 2);
}

}  // namespace
}  // namespace worldtest
