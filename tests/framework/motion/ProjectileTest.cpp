/*
 * Fires a projectile in a small physics world and checks which events come out, in what order, and
 * whether the flight goes on. It also checks trajectories predicted without moving a body. Two
 * tables drive parameterised tests: a case's setUp receives the fixture and builds its scene, and
 * the shared test body then steps the world or calls PredictTrajectory and compares the outcome.
 * Flight events reach the tests through the fixture's journal, which its listeners fill during the
 * steps. Walls and settings have to be in place before Fire, because Fire already runs a
 * prediction against the scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ProjectileFixture.h"
#include "engine/math/ScalarMath.h"

namespace Daruvex::Movement::test {
namespace {

using ProjectileTest = ProjectileFixture;

// ---- Flight -------------------------------------------------------------------------------------

struct FlightCase {
  // Becomes part of the test's name through the generator below, so it must be unique in the table
  // and made of letters and digits only.
  const char* name;
  // Runs outside the fixture class, so it can reach only the fixture's public members.
  std::function<void(ProjectileFixture&)> setUp;  // builds the scene and fires
  std::vector<std::string> events;                // after half a second
  bool active;
  // GoogleTest finds this overload by argument lookup and prints the case's name in a failure,
  // where it would otherwise dump the bytes of the struct.
  friend void PrintTo(const FlightCase& c, std::ostream* os) { *os << c.name; }
};

// GoogleTest constructs a new fixture for each case, so a setUp starts with an empty journal and
// the fixture's default masks, whatever the previous case changed.
class FlightOutcomeTest : public ProjectileFixture, public ::testing::WithParamInterface<FlightCase> {};

// The journal is compared as a whole, so an extra event, a missing one or a swapped pair fails the
// case just as a wrong one does.
TEST_P(FlightOutcomeTest, RaisesTheEventsAndStopsOrFliesOn) {
  const FlightCase& c = GetParam();
  c.setUp(*this);
  world.StepFrames(30);
  EXPECT_EQ(journal, c.events);
  EXPECT_EQ(projectile.Active(), c.active);
  // A stopped projectile forgets its track; a flying one has the muzzle and a point per check.
  EXPECT_EQ(projectile.Track().size(), c.active ? 31u : 0u);
}

// Thirty frames are half a second, so a frame is 1/60 s. At 50 units a second the bullet covers
// about 0.83 a frame and 25 in the whole run, enough to reach a wall at 10 after 0.2 s and to be
// well past it if it is not stopped.
const FlightCase kFlightCases[] = {
    {"SolidWallStopsIt",
     [](ProjectileFixture& f) {
       f.WallAt("Wall", 10.0f);
       f.FireFrom(Vector3(0.0f), Vector3(0, 0, 1), 50.0f);
     },
     {"hit Wall stop"},
     false},
    // At 300 units a second both lie in one frame's segment: nearest first, the pane passed.
    {"PaneOnThePassLayerThenTheWall",
     [](ProjectileFixture& f) {
       // The farther wall is created first, so the expected order, pane and then wall, follows
       // distance and not creation.
       f.WallAt("Wall", 10.3f);
       f.WallAt("Pane", 10.0f, ProjectileFixture::kPaneLayer, 0.02f);
       f.FireFrom(Vector3(0.0f), Vector3(0, 0, 1), 300.0f);
     },
     {"hit Pane pass", "hit Wall stop"},
     false},
    {"PredicatePassesTheWall",
     [](ProjectileFixture& f) {
       f.WallAt("Wall", 10.3f);
       // The wall is on layer 0, which the pass mask does not contain, so the predicate alone lets
       // the bullet through. One crossing gives one event, although the flight continues for many
       // frames behind the face.
       f.projectile.checkColliderThrough = [](Projectile&, const engine::RayHit& hit) {
         return hit.GetCollider()->Name() == "Wall";
       };
       f.FireFrom(Vector3(0.0f), Vector3(0, 0, 1), 50.0f);
     },
     {"hit Wall pass"},
     true},
    // Fired slowly a unit above the floor, it drops onto it at about 77 degrees below its line.
    {"HitOutsideTheConeEndsTheFlightUnreported",
     [](ProjectileFixture& f) {
       // The floor's top is at y = 0 (-0.5 plus half of 1). Falling one unit takes about 0.45 s,
       // within the 30 frames, and carries the bullet only about 0.23 forward, which gives the
       // steep angle. The refused hit still ends the flight, but the journal shows expire and no
       // hit.
       f.Box("Floor", Vector3(0.0f, -0.5f, 0.0f), Vector3(10.0f, 1.0f, 10.0f));
       f.body.SetUseGravity(true);
       f.FireFrom(Vector3(0.0f, 1.0f, 0.0f), Vector3(0, 0, 1), 0.5f);
     },
     {"expire"},
     false},
    {"BeyondTheRange",
     [](ProjectileFixture& f) {
       // The third frame brings the bullet to 2.5, beyond the limit of 2. Range is then the only
       // event: no expire follows it.
       f.projectile.maxRange = 2.0f;
       f.FireFrom(Vector3(0.0f), Vector3(0, 0, 1), 50.0f);
     },
     {"range"},
     false},
    // Less than 0.001 a frame: no segment is tested, so even the face it creeps through goes unseen.
    {"CreepingTestsNoHits",
     [](ProjectileFixture& f) {
       // In 30 frames the bullet moves 0.005, ten times the distance to the face. It stays active
       // and its track still grows by a point a frame, so recording a point does not depend on a
       // ray having been cast.
       f.WallAt("Wall", 0.0005f);
       f.FireFrom(Vector3(0.0f), Vector3(0, 0, 1), 0.01f);
     },
     {},
     true},
};

INSTANTIATE_TEST_SUITE_P(Flight, FlightOutcomeTest, ::testing::ValuesIn(kFlightCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers the empty list, a single hit, and equal distances, which must both survive the sort. Only
// the distance is filled in, so the order may not depend on a collider being set.
TEST_F(ProjectileTest, HitsComeNearestFirstWhateverOrderPhysicsGives) {
  struct Case {
    std::vector<float> given;
    std::vector<float> sorted;
  };
  const Case cases[] = {
      {{}, {}},
      {{3.0f}, {3.0f}},
      {{5.0f, 1.0f, 4.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 3.0f, 4.0f, 5.0f}},
      {{2.0f, 2.0f, 1.0f}, {1.0f, 2.0f, 2.0f}},
      {{9.0f, 8.0f, 7.0f, 6.0f}, {6.0f, 7.0f, 8.0f, 9.0f}},
  };
  for (const Case& c : cases) {
    std::vector<engine::RayHit> hits(c.given.size());
    for (std::size_t i = 0; i < hits.size(); ++i) hits[i].distance = c.given[i];
    Projectile::SortHitsByDistance(hits);
    std::vector<float> got;
    for (const engine::RayHit& h : hits) got.push_back(h.distance);
    EXPECT_EQ(got, c.sorted);
  }
}

TEST_F(ProjectileTest, ThrottledChecksCoverEverythingFlownSinceTheLastOne) {
  // In the half second between checks the bullet flies 25 units, far beyond the wall at 10, so a
  // check that looked only at the latest frame's movement would miss it.
  projectile.checkInterval = 0.5f;
  WallAt("Wall", 10.0f);
  FireFrom(Vector3(0.0f), Vector3(0, 0, 1), 50.0f);
  world.Step();
  // The first frame checks at once and sets the next check half a second later.
  const float due = projectile.NextCheckTimer();
  EXPECT_FLOAT_EQ(due, world.GetClock().TimeSinceSceneLoad() + 0.5f);
  const Vector3 checkedAt = projectile.PrePos();
  // It reaches the wall after about 0.2 s, but nothing is tested until the check is due; then one
  // ray covers the whole way from the last check.
  float before = 0.0f;
  // Ends at the first event, with 60 frames (one second) as the limit in case none comes. PrePos
  // must not move while checks wait, because it is the start of the ray that will cover the gap.
  // The time before and after the last step then brackets the check: not yet due before it, due
  // after it.
  for (int i = 0; i < 60 && journal.empty(); ++i) {
    EXPECT_EQ(projectile.PrePos(), checkedAt);
    before = world.GetClock().TimeSinceSceneLoad();
    world.Step();
  }
  EXPECT_EQ(journal, std::vector<std::string>{"hit Wall stop"});
  EXPECT_LT(before, due);
  EXPECT_GE(world.GetClock().TimeSinceSceneLoad(), due);
  // The hit point can still be read after the hit has stopped the projectile.
  EXPECT_NEAR(projectile.HitPoint().z, 10.0f, 1e-4f);

  // Firing again does not restart the throttle: the next check waits for the timer.
  const float next = projectile.NextCheckTimer();
  // Without this the loop below would end before its first step, since it runs only while the
  // journal is empty.
  journal.clear();
  FireFrom(Vector3(0.0f), Vector3(0, 0, 1), 50.0f);
  for (int i = 0; i < 60 && journal.empty(); ++i) {
    before = world.GetClock().TimeSinceSceneLoad();
    world.Step();
  }
  EXPECT_EQ(journal, std::vector<std::string>{"hit Wall stop"});
  EXPECT_LT(before, next);
  EXPECT_GE(world.GetClock().TimeSinceSceneLoad(), next);
}

// The listener reads the body's velocity while Fire is still running. Seeing the old (1, 2, 3)
// there and (0, 0, 40) afterwards shows that the prediction comes before the launch, and that the
// launch replaces the old velocity instead of adding to it.
TEST_F(ProjectileTest, FireRecordsTheMuzzleAndPredictsBeforeTheBodyMoves) {
  engine::BoxCollider& wall = WallAt("Wall", 10.0f);
  body.SetVelocity(Vector3(1.0f, 2.0f, 3.0f));  // a pooled bullet's last flight
  std::vector<Vector3> seen;
  engine::SceneObject* predicted = nullptr;
  Vector3 predictedPoint(0.0f);
  projectile.onPredictTargetHit.AddListener([&](Projectile& p, engine::SceneObject& hitObj, const Vector3& point) {
    seen.push_back(body.Velocity());
    EXPECT_EQ(&p, &projectile);
    predicted = &hitObj;
    predictedPoint = point;
  });
  FireFrom(Vector3(0.0f, 0.5f, 0.0f), Vector3(0, 0, 1), 40.0f);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(body.Velocity(), Vector3(0.0f, 0.0f, 40.0f));
  EXPECT_EQ(predicted, &wall.GetSceneObject());
  EXPECT_NEAR(predictedPoint.z, 10.0f, 1e-4f);
  EXPECT_TRUE(projectile.Active());
  EXPECT_EQ(projectile.MuzzlePos(), Vector3(0.0f, 0.5f, 0.0f));
  EXPECT_EQ(projectile.MuzzleDirection(), Vector3(0.0f, 0.0f, 1.0f));
  // Fire starts the track with the muzzle position alone; further points come from the checks made
  // while the world steps.
  EXPECT_EQ(projectile.Track(), std::vector<Vector3>{Vector3(0.0f, 0.5f, 0.0f)});
}

TEST_F(ProjectileTest, WindBendsTheFlightAndTurnsTheBulletAlong) {
  projectile.wind = Vector3(30.0f, 0.0f, 0.0f);
  FireFrom(Vector3(0.0f), Vector3(0, 0, 1), 10.0f);
  // Wind acts as an acceleration: 30 for 0.5 s gives a sideways speed of 15. Summed over 30 steps
  // that move with the already updated speed, the drift is 30 / 3600 * 465 = 3.875.
  world.StepFrames(30);
  const Vector3 p = bullet.GetTransform().Position();
  EXPECT_GT(p.x, 2.0f);  // half of 30 times 0.5 squared is 3.75; semi-implicit steps add a little
  EXPECT_LT(p.x, 4.5f);
  const Vector3 v = body.Velocity();
  EXPECT_NEAR(v.x, 15.0f, 0.7f);
  // Both vectors have unit length, so a dot product of 1 means the bullet points along its
  // velocity.
  EXPECT_NEAR(glm::dot(bullet.GetTransform().Forward(), glm::normalize(v)), 1.0f, 1e-4f);
}

// A segment of 20 units crosses the trigger at 5 and the wall at 8. The overload that fills a
// buffer drops the trigger and still returns the wall. The single-ray overload looks at the
// nearest hit only, so an ignored trigger leaves it with nothing, even though a wall stands
// behind.
TEST_F(ProjectileTest, SingleRayCheckReportsNoTriggerWhereTheAllHitsCheckSkipsIt) {
  engine::BoxCollider& trigger = WallAt("Trigger", 5.0f);
  trigger.SetIsTrigger(true);
  WallAt("Wall", 8.0f);
  // The buffer keeps its size of 4; the returned count tells how many entries at its front are
  // valid.
  std::vector<engine::RayHit> hits(4);
  ASSERT_EQ(projectile.CheckHit(Vector3(0.0f), Vector3(0, 0, 20), hits), 1);
  EXPECT_EQ(hits[0].GetCollider()->Name(), "Wall");
  EXPECT_FALSE(projectile.CheckHit(Vector3(0.0f), Vector3(0, 0, 20)).has_value());
  projectile.ignoreColliderTrigger = false;
  ASSERT_EQ(projectile.CheckHit(Vector3(0.0f), Vector3(0, 0, 20), hits), 2);
  EXPECT_EQ(hits[0].GetCollider(), &trigger);
  const auto single = projectile.CheckHit(Vector3(0.0f), Vector3(0, 0, 20));
  ASSERT_TRUE(single.has_value());
  EXPECT_EQ(single->GetCollider(), &trigger);
}

// The limit is measured from the axis to one side, not across the whole cone: with 60, a point at
// 59 degrees passes and one at 61 does not.
TEST_F(ProjectileTest, ConeTestByAngleFromTheMuzzle) {
  const Vector3 o(0.0f, 1.0f, 0.0f), fwd(0, 0, 1);
  auto at = [&](float degrees) {
    const float r = degrees * engine::kDeg2Rad;
    return o + Vector3(std::sin(r), 0.0f, std::cos(r)) * 7.0f;
  };
  EXPECT_TRUE(Projectile::CheckAngleOffset(at(0.0f), o, fwd, 60.0f));
  EXPECT_TRUE(Projectile::CheckAngleOffset(at(59.0f), o, fwd, 60.0f));
  EXPECT_FALSE(Projectile::CheckAngleOffset(at(61.0f), o, fwd, 60.0f));
  EXPECT_FALSE(Projectile::CheckAngleOffset(at(180.0f), o, fwd, 60.0f));  // behind the shooter
  EXPECT_TRUE(Projectile::CheckAngleOffset(at(61.0f), o, fwd, 70.0f));
  // A point at the muzzle itself has no direction.
  EXPECT_FALSE(Projectile::CheckAngleOffset(o, o, fwd, 60.0f));
}

// The original is fired before it is copied, so it is active and has a track at that moment;
// otherwise an idle copy would prove nothing. The predicate is dropped along with the listeners,
// so whoever instantiates a projectile has to set both again on the copy.
TEST_F(ProjectileTest, ACopyKeepsTheSettingsButNotTheListenersOrTheFlight) {
  projectile.muzzleSpeed = 120.0f;
  projectile.checkInterval = 0.25f;
  projectile.wind = Vector3(1.0f, 0.0f, 0.0f);
  projectile.checkColliderThrough = [](Projectile&, const engine::RayHit&) { return true; };
  FireFrom(Vector3(0.0f), Vector3(0, 0, 1), 120.0f);
  engine::SceneObject& copy = world.Instantiate(bullet);
  Projectile* p = copy.GetComponent<Projectile>();
  ASSERT_NE(p, nullptr);
  EXPECT_FLOAT_EQ(p->muzzleSpeed, 120.0f);
  EXPECT_FLOAT_EQ(p->checkInterval, 0.25f);
  EXPECT_EQ(p->wind, Vector3(1.0f, 0.0f, 0.0f));
  EXPECT_EQ(p->colliderThroughLayerMask, projectile.colliderThroughLayerMask);
  EXPECT_EQ(p->onTargetHit.ListenerCount(), 0);
  EXPECT_FALSE(p->checkColliderThrough);
  EXPECT_FALSE(p->Active());
  EXPECT_TRUE(p->Track().empty());
}

// Uses no fixture, because the fixture always adds a rigid body. The error is logged when the
// component is added, not when it fires. With nothing to move it, the projectile stays at its
// muzzle, never reaches the range of 5 and remains active.
TEST(ProjectileWithoutBodyTest, IsReportedAndFiresWithoutMoving) {
  engine::LogCapture log;
  engine::World world;
  engine::SceneObject& o = world.CreateObject("Dud");
  Projectile& p = o.AddComponent<Projectile>();
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "no rigid body"), 1);
  p.muzzleSpeed = 10.0f;
  p.maxRange = 5.0f;
  p.Fire();
  world.StepFrames(10);
  EXPECT_TRUE(p.Active());
  EXPECT_EQ(o.GetTransform().Position(), Vector3(0.0f));
}

// ---- Prediction ---------------------------------------------------------------------------------

struct PredictionCase {
  // Used as the test's name, with the same limits as in FlightCase.
  const char* name;
  std::function<void(ProjectileFixture&)> setUp;
  Vector3 dir;
  float speed;
  bool useGravity;
  Vector3 wind;
  int steps;
  float maxRange;
  float cone;
  const char* hitName;  // null: no hit
  Vector3 hitPoint;     // checked on the axes that are not NaN
  std::size_t traceSize;  // 0: not checked
  friend void PrintTo(const PredictionCase& c, std::ostream* os) { *os << c.name; }
};

class PredictionTest : public ProjectileFixture, public ::testing::WithParamInterface<PredictionCase> {};

// Calls the static prediction directly, so nothing is fired and the world is not stepped. The
// projectile is passed along only so that its pass predicate can be asked; the pass mask is a
// separate argument.
TEST_P(PredictionTest, FindsTheFirstHitThatCounts) {
  const PredictionCase& c = GetParam();
  c.setUp(*this);
  std::vector<Vector3> trace{Vector3(7.0f), Vector3(8.0f)};  // stale points are cleared
  const std::optional<TrajectoryHit> hit = Projectile::PredictTrajectory(
      Vector3(0.0f, 1.0f, 0.0f), c.dir, c.speed, c.useGravity, c.wind, engine::Layers::kAllLayers, c.steps, c.maxRange,
      c.cone, trace, projectile.colliderThroughLayerMask, true, &projectile);
  for (const Vector3& p : trace) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  if (c.traceSize > 0) {
    EXPECT_EQ(trace.size(), c.traceSize);
  }
  if (c.hitName == nullptr) {
    EXPECT_FALSE(hit.has_value());
    // A traceSize of 0 means unchecked, so the table cannot ask for an empty trace; this does it
    // for a launch without steps or speed, where even the stale points must be gone.
    if (c.steps <= 0 || c.speed <= 0.0f) {
      EXPECT_TRUE(trace.empty());
    }
    // Also keeps a null hitName away from the name comparison below.
    return;
  }
  ASSERT_TRUE(hit.has_value());
  ASSERT_NE(hit->hitObj.Get(), nullptr);
  EXPECT_EQ(hit->hitObj->Name(), c.hitName);
  for (int axis = 0; axis < 3; ++axis) {
    if (!std::isnan(c.hitPoint[axis])) {
      EXPECT_NEAR(hit->hitPoint[axis], c.hitPoint[axis], 1e-3f) << axis;
    }
  }
  ASSERT_FALSE(trace.empty());
  // A prediction that hits ends its trace on the hit point, not on the end of the step that found
  // it.
  EXPECT_EQ(trace.back(), hit->hitPoint);
}

// Marks an axis that is not compared. It has to be tested with isnan, since NaN is unequal even to
// itself.
constexpr float kAny = std::numeric_limits<float>::quiet_NaN();
// Must stay above the table that copies it, because objects at namespace scope are initialised in
// the order of their definitions. In WallBeyondTheRange below, the trace still holds 100 points,
// one a step: the range turns the hit down but does not shorten the trace.
const Vector3 kForward(0, 0, 1);

const PredictionCase kPredictionCases[] = {
    // One unit a step: ten points from the muzzle, then the hit on the wall's face.
    {"StraightAtAWall", [](ProjectileFixture& f) { f.WallAt("Wall", 9.5f); }, kForward, 50.0f, false, Vector3(0.0f),
     2000, 1000.0f, 60.0f, "Wall", Vector3(0.0f, 1.0f, 9.5f), 11},
    {"WallBeyondTheRange", [](ProjectileFixture& f) { f.WallAt("Wall", 20.5f); }, kForward, 50.0f, false,
     Vector3(0.0f), 100, 10.0f, 60.0f, nullptr, Vector3(0.0f), 100},
    {"NoSteps", [](ProjectileFixture& f) { f.WallAt("Wall", 5.0f); }, kForward, 50.0f, false, Vector3(0.0f), 0,
     1000.0f, 60.0f, nullptr, Vector3(0.0f), 0},
    {"NoLaunchSpeed", [](ProjectileFixture& f) { f.WallAt("Wall", 5.0f); }, kForward, 0.0f, true, Vector3(0.0f), 2000,
     1000.0f, 60.0f, nullptr, Vector3(0.0f), 0},
    {"PaneOnThePassLayerIsSkipped",
     [](ProjectileFixture& f) {
       // Both faces lie in the step from 5 to 6, so skipping the pane must not discard the rest of
       // that segment's hits.
       f.WallAt("Pane", 5.2f, ProjectileFixture::kPaneLayer, 0.02f);
       f.WallAt("Wall", 5.5f);
     },
     kForward, 50.0f, false, Vector3(0.0f), 2000, 1000.0f, 60.0f, "Wall", Vector3(0.0f, 1.0f, 5.5f), 0},
    {"PredicatePassesTheFirstWall",
     [](ProjectileFixture& f) {
       // Here the two walls lie in different steps, 4 to 5 and 8 to 9, so the prediction has to
       // carry on after a passed hit.
       f.WallAt("Glass", 4.6f);
       f.WallAt("Wall", 8.4f);
       f.projectile.checkColliderThrough = [](Projectile&, const engine::RayHit& hit) {
         return hit.GetCollider()->Name() == "Glass";
       };
     },
     kForward, 50.0f, false, Vector3(0.0f), 2000, 1000.0f, 60.0f, "Wall", Vector3(0.0f, 1.0f, 8.4f), 0},
    // Slow and falling from half a unit above the floor, its first probe meets it 65 degrees below
    // the line: outside a 60 degree cone, inside an 89 degree one.
    {"FloorOutsideTheCone",
     [](ProjectileFixture& f) { f.Box("Floor", Vector3(0.0f), Vector3(40.0f, 1.0f, 40.0f)); }, kForward, 1.5f, true,
     Vector3(0.0f), 50, 1000.0f, 60.0f, nullptr, Vector3(0.0f), 0},
    {"FloorInsideAWideCone",
     [](ProjectileFixture& f) { f.Box("Floor", Vector3(0.0f), Vector3(40.0f, 1.0f, 40.0f)); }, kForward, 1.5f, true,
     Vector3(0.0f), 50, 1000.0f, 89.0f, "Floor", Vector3(0.0f, 0.5f, kAny), 2},
};

INSTANTIATE_TEST_SUITE_P(Prediction, PredictionTest, ::testing::ValuesIn(kPredictionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The bullet needs about 1 s to the wall and drifts about 10 sideways, so the wall is 60 wide; one
// from WallAt reaches only 3 to either side and would be missed. The hit lies about 45 degrees off
// the line, inside the 60 degree cone. A mask of 0 passes no layer, and the null projectile shows
// that a prediction needs no instance.
TEST_F(ProjectileTest, WindAloneBendsAPredictionWithoutGravity) {
  // About half of 20 times 1 squared sideways by the wall 10 units ahead.
  Box("Wall", Vector3(0, 0, 10.25f), Vector3(60, 60, 0.5f));
  std::vector<Vector3> trace;
  const auto hit = Projectile::PredictTrajectory(Vector3(0.0f), kForward, 10.0f, false, Vector3(20.0f, 0.0f, 0.0f),
                                                 engine::Layers::kAllLayers, 2000, 1000.0f, 60.0f, trace, 0u, true,
                                                 nullptr);
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->hitPoint.x, 10.0f, 1.5f);
}

}  // namespace
}  // namespace Daruvex::Movement::test
