/*
 * Runs steering behaviours on a built navigation mesh and judges them by where the character ends,
 * which hooks fired and which status came back. Most tests make a character, bind it with Attach,
 * set the behaviour's fields, call OnStart and pass it to Run, which ticks OnUpdate before it
 * steps the world. The order matters: OnStart reads the settings, and Run never calls it. World,
 * clock and mesh belong to the fixture, whose constructor also reseeds the shared random
 * generator. The prediction test needs no world, and the last test moves a bare transform without
 * a navigation agent.
 */
#include <string>
#include <vector>

#include "SteeringStage.h"
#include "engine/physics/Physics.h"
#include "framework/ai/locomotion/Cover.h"
#include "framework/ai/locomotion/Evade.h"
#include "framework/ai/locomotion/Flee.h"
#include "framework/ai/locomotion/Follow.h"
#include "framework/ai/locomotion/MoveTowards.h"
#include "framework/ai/locomotion/Patrol.h"
#include "framework/ai/locomotion/Pursue.h"
#include "framework/ai/locomotion/RotateTowards.h"
#include "framework/ai/locomotion/Search.h"
#include "framework/ai/locomotion/Seek.h"
#include "framework/ai/locomotion/TargetPrediction.h"
#include "framework/ai/locomotion/Wander.h"

namespace Daruvex::AI::Locomotion::test {
namespace {

using SteeringTest = SteeringStage;

// Frames, at 60 to the second. It is a ceiling rather than a wait: a behaviour that never finishes
// makes Run return RUNNING, so the status check fails instead of the test hanging.
constexpr int kTenSeconds = 600;

// ---- The navigation-mesh base -------------------------------------------------------------------

TEST_F(SteeringTest, StartTakesTheAgentOverAndEndHandsItBack) {
  engine::NavigationAgent& agent = MakeCharacter("Walker", Vector3(0.0f));
  // The opposite of what OnStart sets, so that both the takeover and the later restoring show.
  agent.updateRotation = false;
  auto& obstacle = agent.GetSceneObject().AddComponent<engine::NavigationObstacle>();
  obstacle.SetEnabled(false);
  Seek seek;
  Attach(seek, agent);
  seek.navMeshObstacle = &obstacle;
  seek.speed = 6.0f;
  seek.targetPosition = Vector3(10.0f, 0.0f, 0.0f);
  seek.OnStart();
  EXPECT_EQ(agent.speed, 6.0f);
  // The test sets no turning speed, so 120 is a default. Changing that default means changing this
  // line.
  EXPECT_EQ(agent.angularSpeed, 120.0f);
  EXPECT_TRUE(agent.updateRotation);
  EXPECT_TRUE(agent.updateUpAxis);
  EXPECT_TRUE(obstacle.Enabled());
  // No world step lies between OnStart and this check, so the path must be there as soon as the
  // start returns.
  EXPECT_TRUE(seek.HasPath());
  EXPECT_FALSE(seek.HasArrived());
  seek.UpdateNavMeshObstacle();
  EXPECT_FALSE(obstacle.Enabled()) << "walking agents are no obstacle";

  seek.OnEnd();
  EXPECT_FALSE(agent.updateRotation) << "the agent's own setting is back";
  EXPECT_TRUE(agent.IsStopped());
  // OnEnd leaves the obstacle alone here; it is this call that switches it on again, now that the
  // agent is stopped.
  seek.UpdateNavMeshObstacle();
  EXPECT_TRUE(obstacle.Enabled());

  // Without stopOnEnd the agent walks on.
  seek.stopOnEnd = false;
  // The agent is still stopped from the first OnEnd, so this start also has to release it.
  // Otherwise the IsStopped check below would fail even with stopOnEnd off.
  seek.OnStart();
  seek.OnEnd();
  EXPECT_FALSE(agent.IsStopped());
  EXPECT_FALSE(agent.updateRotation);
}

TEST_F(SteeringTest, SamplePositionStaysWithinTwiceTheAgentsHeight) {
  engine::NavigationAgent& agent = MakeCharacter("Walker", Vector3(0.0f));
  Seek seek;
  Attach(seek, agent);
  // The point is passed by reference and moved onto the mesh. Heights 3.5 and 4.5 bracket the
  // limit, which fits twice an agent height between 1.75 and 2.25.
  Vector3 p(3.0f, 3.5f, 3.0f);
  EXPECT_TRUE(seek.SamplePosition(p));
  EXPECT_NEAR(p.y, 0.0f, 0.1f);
  Vector3 high(3.0f, 4.5f, 3.0f);
  EXPECT_FALSE(seek.SamplePosition(high));
  // A failed sample must leave the caller's point as it was.
  EXPECT_EQ(high, Vector3(3.0f, 4.5f, 3.0f));
}

// ---- Seek ---------------------------------------------------------------------------------------

TEST_F(SteeringTest, SeekArrivesAndRaisesItsHooksInOrder) {
  engine::NavigationAgent& agent = MakeCharacter("Walker", Vector3(-10.0f, 0.0f, -10.0f));
  // The straight line from start to target passes x 0 at z 1, inside the crate's footprint of -2
  // to 2 both ways, so the agent has to walk round it.
  AddBox("Crate", Vector3(0.0f, 1.0f, 0.0f), Vector3(4.0f, 2.0f, 4.0f));
  std::vector<std::string> hooks;
  Seek seek;
  Attach(seek, agent);
  seek.targetPosition = Vector3(10.0f, 0.0f, 12.0f);
  seek.onMove = [&] { hooks.push_back("move"); };
  // Folds the run of per-frame calls into one entry. Reading back() needs a non-empty list, so
  // this relies on onMove having fired first.
  seek.onMoving = [&] { if (hooks.back() != "moving") hooks.push_back("moving"); };
  seek.onArrived = [&] { hooks.push_back("arrived"); };
  seek.OnStart();
  EXPECT_EQ(Run(seek, kTenSeconds), LocomotionStatus::SUCCESS);
  EXPECT_LE(Flat(At(agent), seek.targetPosition), seek.arriveDistance + 0.05f);
  EXPECT_EQ(hooks, (std::vector<std::string>{"move", "moving", "arrived"}));
}

TEST_F(SteeringTest, SeekFollowsItsTargetAsItMoves) {
  engine::NavigationAgent& agent = MakeCharacter("Walker", Vector3(-10.0f, 0.0f, 0.0f));
  engine::SceneObject& flag = Place("Flag", Vector3(10.0f, 0.0f, 0.0f));
  Seek seek;
  Attach(seek, agent);
  seek.target = &flag.GetTransform();
  seek.OnStart();
  // Half a second of walking towards the old spot with no ticks of the behaviour. The flag then
  // moves without a new OnStart, so only OnUpdate can pick up the change.
  world.StepFrames(30);
  flag.GetTransform().SetPosition(Vector3(-5.0f, 0.0f, 12.0f));
  EXPECT_EQ(Run(seek, kTenSeconds), LocomotionStatus::SUCCESS);
  EXPECT_LE(Flat(At(agent), Vector3(-5.0f, 0.0f, 12.0f)), 0.6f);
}

TEST_F(SteeringTest, SeekTowardsAnUnreachablePointStopsAtTheNearestReachableOne) {
  engine::NavigationAgent& agent = MakeCharacter("Walker", Vector3(0.0f));
  Seek seek;
  Attach(seek, agent);
  // Ten units beyond the floor's edge at x 20. Target() gives the nearest point on the mesh, just
  // inside that edge, and answers even before OnStart.
  seek.targetPosition = Vector3(30.0f, 0.0f, 0.0f);
  EXPECT_GT(seek.Target().x, 19.0f);
  EXPECT_LT(seek.Target().x, 20.0f);
  seek.OnStart();
  EXPECT_EQ(Run(seek, kTenSeconds), LocomotionStatus::SUCCESS);
  // Measured against the corrected target; the raw one at x 30 would be about 10 away for good.
  EXPECT_NEAR(At(agent).x, seek.Target().x, 0.6f);
  EXPECT_NEAR(At(agent).z, 0.0f, 0.1f);
}

// ---- Flee, evade, pursue --------------------------------------------------------------------------

TEST_F(SteeringTest, FleeEndsFartherThanItBegan) {
  engine::NavigationAgent& agent = MakeCharacter("Runner", Vector3(0.0f, 0.0f, -8.0f));
  // The threat stands 3 behind the runner. Straight flight along z ends past z 4, 15 from the
  // threat, well before the floor's edge at 20.
  engine::SceneObject& threat = Place("Threat", Vector3(0.0f, 0.0f, -11.0f));
  Flee flee;
  Attach(flee, agent);
  flee.target = &threat.GetTransform();
  flee.fleedDistance = 15.0f;
  flee.OnStart();
  EXPECT_EQ(Run(flee, kTenSeconds), LocomotionStatus::SUCCESS);
  EXPECT_GT(engine::Distance(At(agent), At(threat.GetTransform())), 15.0f);
}

TEST_F(SteeringTest, FleeFailsWhenCorneredOrWithoutAThreat) {
  // The corner is at (20, 20) and the threat stands on the diagonal towards the middle, so the way
  // straight away from it leads off the floor.
  engine::NavigationAgent& agent = MakeCharacter("Runner", Vector3(19.4f, 0.0f, 19.4f));
  engine::SceneObject& threat = Place("Threat", Vector3(17.0f, 0.0f, 17.0f));
  Flee flee;
  Attach(flee, agent);
  flee.target = &threat.GetTransform();
  flee.OnStart();
  int frames = 0;
  EXPECT_EQ(Run(flee, kTenSeconds, &frames), LocomotionStatus::FAILURE);
  EXPECT_LT(frames, 30) << "the first step led nowhere";

  // A behaviour with no target reports FAILURE on its first tick. The same check closes the evade,
  // pursue and follow tests.
  Flee unaimed;
  Attach(unaimed, agent);
  unaimed.OnStart();
  EXPECT_EQ(unaimed.OnUpdate(), LocomotionStatus::FAILURE);
}

TEST_F(SteeringTest, EvadeGetsAwayFromAnApproachingTarget) {
  engine::NavigationAgent& agent = MakeCharacter("Runner", Vector3(0.0f, 0.0f, 0.0f));
  engine::SceneObject& hunter = Place("Hunter", Vector3(0.0f, 0.0f, -8.0f));
  Evade evade;
  Attach(evade, agent);
  evade.target = &hunter.GetTransform();
  evade.OnStart();
  // Runs before each tick and brings the hunter 0.05 closer, 3 units a second, aimed at wherever
  // the agent is by then. Evading must outpace that.
  const auto approach = [&] {
    engine::Transform& h = hunter.GetTransform();
    h.SetPosition(engine::MoveTowards(h.Position(), At(agent), 3.0f / 60.0f));
  };
  EXPECT_EQ(Run(evade, kTenSeconds, nullptr, approach), LocomotionStatus::SUCCESS);
  EXPECT_GT(engine::Distance(At(agent), At(hunter.GetTransform())), evade.evadeDistance);
  EXPECT_GT(At(agent).z, 1.0f) << "away from the hunter";

  // Already far enough: done at once.
  hunter.GetTransform().SetPosition(At(agent) + Vector3(0.0f, 0.0f, -15.0f));
  // A fresh start after the finished run. One tick with no world step must succeed, which needs an
  // evadeDistance below 15.
  evade.OnStart();
  EXPECT_EQ(evade.OnUpdate(), LocomotionStatus::SUCCESS);

  Evade unaimed;
  Attach(unaimed, agent);
  unaimed.OnStart();
  EXPECT_EQ(unaimed.OnUpdate(), LocomotionStatus::FAILURE);
}

TEST_F(SteeringTest, PursueInterceptsAMovingTarget) {
  engine::NavigationAgent& agent = MakeCharacter("Hunter", Vector3(0.0f, 0.0f, -12.0f));
  engine::SceneObject& runner = Place("Runner", Vector3(-15.0f, 0.0f, 8.0f));
  Pursue pursue;
  Attach(pursue, agent);
  pursue.target = &runner.GetTransform();
  pursue.OnStart();
  // The runner crosses at 4 units a second for 4 seconds, then stands.
  int frame = 0, caught = -1;
  // 240 steps of 4/60 carry the runner 16 units, from x -15 to x 1 at z 8, and there it stays.
  const auto run = [&] {
    engine::Transform& r = runner.GetTransform();
    // The increment comes after the comparison, so calls 0 to 239 move the runner, and frame
    // counts from 1 by the time it is stored in caught.
    if (frame++ < 240) r.SetPosition(r.Position() + Vector3(4.0f / 60.0f, 0.0f, 0.0f));
    // The test on caught keeps the first close frame; later ones must not overwrite it, or the
    // limit of 240 below would say nothing.
    if (caught < 0 && Flat(At(agent), r.Position()) < 1.5f) caught = frame;
  };
  EXPECT_EQ(Run(pursue, kTenSeconds, nullptr, run), LocomotionStatus::SUCCESS);
  EXPECT_GT(caught, 0);
  EXPECT_LT(caught, 240) << "it caught up while the runner ran";
  EXPECT_LT(Flat(At(agent), At(runner.GetTransform())), 1.0f);

  Pursue unaimed;
  Attach(unaimed, agent);
  unaimed.OnStart();
  EXPECT_EQ(unaimed.OnUpdate(), LocomotionStatus::FAILURE);
}

TEST(TargetPrediction, RepeatsTheTargetsLastStep) {
  struct Case {
    float agentSpeed;
    float x;  // of the prediction
  };
  // The target is 10 away and stepped 1 along x: 20 steps ahead while the agent is slow
  // (10 / 20 >= its speed); nearer and fast, the closing time times 20 (10 / 20 * 20 = 10
  // steps at speed 20), but never more than 20 (10 / 1 * 20 = 200 at speed 1).
  for (const Case& c : {Case{0.0f, 30.0f}, Case{0.5f, 30.0f}, Case{20.0f, 20.0f}, Case{1.0f, 30.0f}}) {
    // Made anew for each case because the call moves it on to the target's present place. Left at
    // 10, the next step would be 0 and the prediction would stay at x 10.
    Vector3 last(9.0f, 0.0f, 0.0f);
    EXPECT_EQ(PredictTargetPosition(Vector3(0.0f), c.agentSpeed, Vector3(10.0f, 0.0f, 0.0f), last, 20.0f, 20.0f),
              Vector3(c.x, 0.0f, 0.0f))
        << "at speed " << c.agentSpeed;
    EXPECT_EQ(last, Vector3(10.0f, 0.0f, 0.0f));
  }
}

// ---- Follow -------------------------------------------------------------------------------------

TEST_F(SteeringTest, FollowKeepsItsDistanceAndNeverEnds) {
  engine::NavigationAgent& leader = MakeCharacter("Leader", Vector3(-15.0f, 0.0f, 0.0f));
  leader.speed = 4.0f;
  // It begins 6 from the leader, beyond the limit of 4 checked below, which is why the watch skips
  // the first two seconds.
  engine::NavigationAgent& agent = MakeCharacter("Follower", Vector3(-15.0f, 0.0f, -6.0f));
  Follow follow;
  Attach(follow, agent);
  follow.target = &leader.GetTransform();
  follow.speed = 5.0f;
  follow.OnStart();
  // The leader walks by its own agent, with no behaviour. Its 30 units at speed 4 take about 7.5
  // seconds, so the 20 seconds run below also cover the time after it has stopped.
  ASSERT_TRUE(leader.SetDestination(Vector3(15.0f, 0.0f, 0.0f)));
  float farthest = 0.0f;
  float nearest = 100.0f;
  const auto watch = [&] {
    if (world.GetClock().Time() < 2.0f) return;  // catching up first
    const float d = Flat(At(agent), At(leader));
    farthest = std::max(farthest, d);
    nearest = std::min(nearest, d);
  };
  // The loop ends on its frame limit: Follow stays RUNNING even when both stand still.
  EXPECT_EQ(Run(follow, 20 * 60, nullptr, watch), LocomotionStatus::RUNNING);
  EXPECT_LT(farthest, 4.0f) << "it keeps up";
  EXPECT_GT(nearest, 0.5f) << "without walking into the leader";
  EXPECT_LT(Flat(At(agent), At(leader)), follow.moveDistance + 1.0f);
  EXPECT_LT(engine::Magnitude(agent.Velocity()), 0.1f) << "both stand once the leader stopped";

  Follow alone;
  Attach(alone, agent);
  alone.OnStart();
  EXPECT_EQ(alone.OnUpdate(), LocomotionStatus::FAILURE);
}

// ---- Patrol -------------------------------------------------------------------------------------

class PatrolTest : public SteeringStage {
 protected:
  // In the ordered test this spot is 1.4 from waypoint 1 and about 17 from the other two, which
  // makes the nearest one plain.
  engine::NavigationAgent& agent = MakeCharacter("Guard", Vector3(9.0f, 0.0f, -9.0f));
  Patrol patrol;
  std::vector<int> rests;  // the waypoint reached, in order
  // World clock readings in seconds. The first move comes before any rest, so moveTimes[i + 1]
  // belongs with restTimes[i].
  std::vector<float> restTimes, moveTimes;

  void SetUp() override {
    Attach(patrol, agent);
    patrol.onRest = [this] {
      // Reads the index inside the hook, so the expected orders hold only while Patrol still names
      // the waypoint just reached when it raises onRest.
      rests.push_back(patrol.WaypointIndex());
      restTimes.push_back(world.GetClock().Time());
    };
    patrol.onMove = [this] { moveTimes.push_back(world.GetClock().Time()); };
  }
  void AddWaypoints(const std::vector<Vector3>& at) {
    // Indices follow the order of the list given, and the tests compare rests against those
    // numbers.
    for (const Vector3& p : at) patrol.waypoints.emplace_back(&Place("Waypoint", p));
  }
};

TEST_F(PatrolTest, VisitsItsWaypointsInOrderFromTheNearestAndPausesAtEach) {
  AddWaypoints({Vector3(-8.0f, 0.0f, -8.0f), Vector3(8.0f, 0.0f, -8.0f), Vector3(8.0f, 0.0f, 8.0f)});
  patrol.waypointPauseDuration = 0.5f;
  patrol.OnStart();
  EXPECT_EQ(patrol.WaypointIndex(), 1) << "the nearest first";
  EXPECT_EQ(Run(patrol, 20 * 60), LocomotionStatus::RUNNING);
  ASSERT_GE(rests.size(), 4u);
  // Starting at 1 and wrapping past the end gives 1, 2, 0, 1; four rests are the fewest that show
  // the wrap and the return.
  EXPECT_EQ(std::vector<int>(rests.begin(), rests.begin() + 4), (std::vector<int>{1, 2, 0, 1}));
  // moveTimes[0] is the start; each later move follows a rest by the pause.
  for (std::size_t i = 0; i + 1 < moveTimes.size() && i < restTimes.size(); ++i) {
    EXPECT_GE(moveTimes[i + 1] - restTimes[i], 0.5f - 1e-4f);
    // The pause can only end on a tick, so it may run over a little; 0.05 allows three frames.
    EXPECT_LT(moveTimes[i + 1] - restTimes[i], 0.5f + 0.05f);
  }
}

TEST_F(PatrolTest, RandomPatrolNeverPicksTheWaypointItStandsAt) {
  // With two waypoints, never repeating means strict alternation, so a pick that could return the
  // current one would soon show.
  AddWaypoints({Vector3(-6.0f, 0.0f, 0.0f), Vector3(6.0f, 0.0f, 0.0f)});
  patrol.randomPatrol = true;
  patrol.OnStart();
  Run(patrol, 20 * 60);
  ASSERT_GE(rests.size(), 4u);
  for (std::size_t i = 1; i < rests.size(); ++i) EXPECT_NE(rests[i], rests[i - 1]);

  // Drops the rests of the first run, whose entries for waypoint 1 would break the check for 0
  // below.
  rests.clear();
  patrol.waypoints.resize(1);
  patrol.OnStart();
  Run(patrol, 4 * 60);
  ASSERT_GE(rests.size(), 2u);
  for (int r : rests) EXPECT_EQ(r, 0) << "a single waypoint is returned to";
}

TEST_F(PatrolTest, WithoutWaypointsFails) {
  // Starting on an empty list must be harmless in itself; the failure is reported by the first
  // tick.
  patrol.OnStart();
  EXPECT_EQ(patrol.OnUpdate(), LocomotionStatus::FAILURE);
}

// ---- Wander and search ----------------------------------------------------------------------------

TEST_F(SteeringTest, WanderStaysWithinItsRadiusAndPausesAfterTheFirstArrival) {
  engine::NavigationAgent& agent = MakeCharacter("Stroller", Vector3(2.0f, 0.0f, 3.0f));
  const Vector3 center = At(agent);
  Wander wander(center);
  Attach(wander, agent);
  // Keeps the circle round the starting point. The distance check below is measured from there, so
  // a centre that moved with the agent would break it.
  wander.fixedCenter = true;
  wander.minWanderDistance = 3.0f;
  wander.maxWanderDistance = 6.0f;
  wander.targetRetries = 3;
  wander.minPauseDuration = 0.5f;
  wander.maxPauseDuration = 1.0f;
  std::vector<float> rests, moves;
  wander.onRest = [&] { rests.push_back(world.GetClock().Time()); };
  wander.onMove = [&] { moves.push_back(world.GetClock().Time()); };
  wander.OnStart();
  float farthest = 0.0f;
  Run(wander, 30 * 60, nullptr, [&] { farthest = std::max(farthest, Flat(At(agent), center)); });
  EXPECT_LE(farthest, 6.0f + 0.1f);
  ASSERT_GE(moves.size(), 4u);
  // The clock stands at 0 until the first world step, so the first move has to come from OnStart
  // or the first tick.
  EXPECT_EQ(moves[0], 0.0f) << "the first arrival after creation takes no pause";
  ASSERT_GE(rests.size(), 3u);
  EXPECT_LT(rests[0], moves[1]);
  for (std::size_t i = 0; i + 1 < moves.size() && i < rests.size(); ++i) {
    const float pause = moves[i + 1] - rests[i];
    EXPECT_GE(pause, 0.5f - 1e-4f);
    // The upper slack is a little over one frame (1/60 is about 0.017), since the pause ends on a
    // tick.
    EXPECT_LE(pause, 1.0f + 0.02f);
  }
}

TEST_F(SteeringTest, WanderWithoutRetriesNeverMovesAndRestsOnce) {
  engine::NavigationAgent& agent = MakeCharacter("Stroller", Vector3(2.0f, 0.0f, 3.0f));
  const Vector3 start = At(agent);
  Wander wander(start);
  Attach(wander, agent);
  // With no tries allowed no destination is ever chosen. The behaviour still keeps RUNNING, and
  // onRest must fire once, not on each of the 120 ticks.
  wander.targetRetries = 0;
  int rests = 0, moves = 0;
  wander.onRest = [&] { ++rests; };
  wander.onMove = [&] { ++moves; };
  wander.OnStart();
  EXPECT_EQ(Run(wander, 120), LocomotionStatus::RUNNING);
  EXPECT_EQ(rests, 1);
  EXPECT_EQ(moves, 0);
  EXPECT_LT(Flat(At(agent), start), 1e-3f);
}

TEST_F(SteeringTest, WanderAheadDriftsFromWhereTheAgentFaces) {
  engine::NavigationAgent& agent = MakeCharacter("Stroller", Vector3(0.0f, 0.0f, -15.0f));
  Wander wander(At(agent));
  Attach(wander, agent);
  // Equal limits leave the distance no room to vary: it is 8 at each pick.
  wander.minWanderDistance = wander.maxWanderDistance = 8.0f;
  wander.wanderRate = 0.2f;
  wander.targetRetries = 5;
  wander.OnStart();
  Run(wander, 30);
  // Characters start out facing +z, so more than one unit gained from z -15 within half a second
  // shows the direction was forward.
  EXPECT_GT(At(agent).z, -14.0f) << "it set off forward";
}

TEST_F(SteeringTest, SearchSucceedsWithWhatItSeesOrHears) {
  engine::NavigationAgent& agent = MakeCharacter("Seeker", Vector3(0.0f, 0.0f, -10.0f));
  engine::SceneObject& hidden = Ball("Hidden", Vector3(0.0f, 1.0f, 15.0f), 9);
  engine::AudioSource& voice = Sound(hidden, 1.0f, engine::RolloffMode::LINEAR, 1.0f, 50.0f);
  // Sound() starts the clip at once and its range of 50 covers the 25 units between them, so it
  // has to be silenced for the first part.
  voice.Stop();
  Search search;
  Attach(search, agent);
  // The bit matches the layer given to the ball above; the two must change together.
  search.objectLayerMask = 1u << 9;
  search.viewDistance = 15.0f;
  search.positionOffset = Vector3(0.0f, 1.0f, 0.0f);  // the eyes
  search.minWanderDistance = 2.0f;
  search.maxWanderDistance = 4.0f;
  search.targetRetries = 3;
  search.OnStart();
  // Even after roaming 4 units towards it the ball is 21 away, past the view distance of 15.
  EXPECT_EQ(Run(search, 120), LocomotionStatus::RUNNING) << "too far to see, silent";
  EXPECT_LE(Flat(At(agent), Vector3(0.0f, 0.0f, -10.0f)), 4.1f) << "roaming round where it began";

  hidden.GetTransform().SetPosition(At(agent) + agent.GetTransform().Forward() * 10.0f + Vector3(0.0f, 1.0f, 0.0f));
  engine::Physics::SyncTransforms();  // queries see poses as of the last physics step
  EXPECT_EQ(search.OnUpdate(), LocomotionStatus::SUCCESS);
  EXPECT_EQ(search.returnedObject.Get(), &hidden);

  // Still only 10 away and so within the view distance; what rules it out now is the direction.
  hidden.GetTransform().SetPosition(At(agent) - agent.GetTransform().Forward() * 10.0f);
  engine::Physics::SyncTransforms();
  EXPECT_EQ(search.OnUpdate(), LocomotionStatus::RUNNING) << "behind it and silent";
  voice.Play();
  // Nothing has moved since the last tick, so hearing alone explains the success.
  EXPECT_EQ(search.OnUpdate(), LocomotionStatus::SUCCESS);
  EXPECT_EQ(search.returnedObject.Get(), &hidden);
}

// ---- Cover --------------------------------------------------------------------------------------

TEST_F(SteeringTest, CoverReachesAPointTheThreatCannotSee) {
  engine::NavigationAgent& agent = MakeCharacter("Soldier", Vector3(0.0f, 0.0f, -5.0f));
  engine::Layers::SetName(kCoverLayer, "Cover");
  // Sunk into the floor so that a ray along the ground meets it.
  engine::BoxCollider& crate = AddBox("Crate", Vector3(1.0f, 0.75f, 6.0f), Vector3(4.0f, 2.5f, 1.0f), kCoverLayer);
  // Cover is never told of this point. It serves only the line cast at the end, which checks the
  // result from outside.
  const Vector3 threat(0.0f, 1.0f, -15.0f);  // behind the soldier
  Cover cover;
  Attach(cover, agent);
  cover.availableLayerCovers = 1u << kCoverLayer;
  cover.OnStart();
  ASSERT_TRUE(cover.FoundCover());
  // The crate is 1 deep round z 6, so its faces are at 5.5 and 6.5, and the agent comes from the
  // low side.
  EXPECT_NEAR(cover.CoverPoint().z, 6.5f, 1e-3f) << "the crate's far face";
  EXPECT_NEAR(cover.CoverTarget().z, 6.5f + cover.coverOffset, 1e-3f);
  EXPECT_EQ(Run(cover, kTenSeconds), LocomotionStatus::SUCCESS);
  const Vector3 hidden = At(agent) + Vector3(0.0f, 1.0f, 0.0f);
  const auto ray = engine::Physics::LineCast(threat, hidden);
  ASSERT_TRUE(ray.has_value());
  // The line must meet the crate before anything else; a hit on some other collider would not
  // prove the crate hides the soldier.
  EXPECT_EQ(ray->GetCollider(), &crate);
}

TEST_F(SteeringTest, CoverSweepsClockwiseAndFailsWhenNothingIsThere) {
  engine::NavigationAgent& agent = MakeCharacter("Soldier", Vector3(0.0f));
  // Seen from the soldier the crate spans about 57 to 69 degrees clockwise from +z. Rays 5 degrees
  // apart first meet it at 60, the thirteenth ray when the first points straight ahead.
  AddBox("Crate", Vector3(6.0f, 0.75f, 3.0f), Vector3(1.0f, 2.5f, 1.0f), kCoverLayer);
  Cover cover;
  Attach(cover, agent);
  cover.availableLayerCovers = 1u << kCoverLayer;
  cover.rayStep = 5.0f;
  cover.OnStart();
  ASSERT_TRUE(cover.FoundCover()) << "found to the right";
  EXPECT_GT(cover.CoverTarget().x, 6.5f);

  cover.maxRaycasts = 10;  // 45 degrees: short of it
  // The second start must forget the cover found by the first, or FoundCover would still be true.
  cover.OnStart();
  EXPECT_FALSE(cover.FoundCover());
  EXPECT_EQ(cover.OnUpdate(), LocomotionStatus::FAILURE);
}

TEST_F(SteeringTest, CoverCanTurnToFaceTheCoverOnArrival) {
  engine::NavigationAgent& agent = MakeCharacter("Soldier", Vector3(0.0f, 0.0f, -5.0f));
  AddBox("Crate", Vector3(0.0f, 0.75f, 0.0f), Vector3(4.0f, 2.5f, 1.0f), kCoverLayer);
  Cover cover;
  Attach(cover, agent);
  cover.availableLayerCovers = 1u << kCoverLayer;
  cover.lookAtCoverPoint = true;
  cover.maxLookAtRotationDelta = 10.0f;
  cover.OnStart();
  EXPECT_EQ(Run(cover, kTenSeconds), LocomotionStatus::SUCCESS);
  // The agent ends beyond the crate while the point is on its far face, so facing it means looking
  // back. SUCCESS must wait for that turn, not just for the arrival.
  const Vector3 toCover = cover.CoverPoint() - At(agent);
  EXPECT_LT(engine::Angle(agent.GetTransform().Forward(), toCover), 1.0f);
}

// ---- Moving the transform directly ---------------------------------------------------------------

TEST_F(SteeringTest, MoveAndRotateTowardsWorkOnTheTransformAlone) {
  engine::SceneObject& mover = Place("Mover", Vector3(0.0f));
  MoveTowards move;
  // Only the transform is set; Attach is not used because there is no navigation agent. Run still
  // steps the world, which moves the clock on.
  move.agent = &mover.GetTransform();
  move.speed = 6.0f;
  move.targetPosition = Vector3(3.0f, 0.0f, 0.0f);
  int frames = 0;
  EXPECT_EQ(Run(move, 120, &frames), LocomotionStatus::SUCCESS);
  EXPECT_NEAR(frames, 30, 1) << "3 units at 6 per second";
  // A dot product above 0.5 means within 60 degrees of +x. The half second of travel need not
  // complete the turn.
  EXPECT_GT(engine::Dot(mover.GetTransform().Forward(), Vector3(1.0f, 0.0f, 0.0f)), 0.5f) << "turning towards it";

  RotateTowards turn;
  turn.agent = &mover.GetTransform();
  turn.angularSpeed = 90.0f;
  turn.targetRotation = Vector3(0.0f, 180.0f, 0.0f);
  // From that heading at most 150 degrees remain, 100 frames at 90 a second, so 240 leave ample
  // room.
  EXPECT_EQ(Run(turn, 240, &frames), LocomotionStatus::SUCCESS);
  EXPECT_LT(engine::Angle(mover.GetTransform().Rotation(), engine::Euler(0.0f, 180.0f, 0.0f)), 0.5f);

  engine::SceneObject& beacon = Place("Beacon", Vector3(0.0f, 5.0f, 10.0f));
  // From here the target decides the rotation, in place of targetRotation. The beacon is 5 up and
  // a bit over 10 away, so a full look at it would tilt the mover about 26 degrees upwards.
  turn.target = &beacon.GetTransform();
  turn.onlyYForTarget = true;
  EXPECT_EQ(Run(turn, 240), LocomotionStatus::SUCCESS);
  EXPECT_NEAR(mover.GetTransform().Forward().y, 0.0f, 1e-3f) << "turned about the vertical only";
  turn.OnReset();
  EXPECT_FALSE(turn.target);
}

}  // namespace
}  // namespace Daruvex::AI::Locomotion::test
