/*
 * Runs agents on the fixture's stage and checks what callers can observe: path state, position,
 * rotation and log entries. A test makes an agent, calls SetDestination, which plans at once, and
 * then steps the world, which is what moves the agent. Sixty frames make one second, so 60 * 6
 * frames are six seconds. The path survives stopping and disabling, so an agent resumes without
 * being asked again, while ResetPath drops it.
 */
#include "StageFixture.h"

#include "engine/math/Quaternion.h"

namespace engine::test {
namespace {

using NavigationAgentTest = StageFixture;

TEST_F(NavigationAgentTest, WalksRoundTheWallToItsDestination) {
  NavigationAgent& agent = MakeAgent("Walker", Vector3(-5, 0, -8));
  EXPECT_EQ(agent.RemainingDistance(), 0.0f);
  ASSERT_TRUE(agent.SetDestination(Vector3(-5, 0, -2)));
  EXPECT_TRUE(agent.HasPath());
  EXPECT_FALSE(agent.PathPending());
  EXPECT_EQ(agent.PathStatus(), PathStatus::COMPLETE);
  // The straight line is only 6 long, so a plan above 20 shows that it goes round the wall.
  const float planned = agent.RemainingDistance();
  EXPECT_GT(planned, 20.0f);

  bool hitWall = false;
  float lastRemaining = planned;
  bool monotonic = true;
  // The condition also records what it sees each time it runs: a position inside the wall, or a
  // remaining distance that grows by more than rounding. It ends the run at exactly 0, and 1800
  // frames, 30 seconds, are the limit for a walker that never arrives.
  const int frames = StepUntil(
      [&] {
        const Vector3 p = agent.GetTransform().Position();
        hitWall |= InsideWall(p);
        const float r = agent.RemainingDistance();
        monotonic &= r <= lastRemaining + 1e-3f;
        lastRemaining = r;
        return r == 0.0f;
      },
      60 * 30);
  EXPECT_LT(frames, 60 * 30);
  EXPECT_FALSE(hitWall);
  EXPECT_TRUE(monotonic);
  const Vector3 p = agent.GetTransform().Position();
  EXPECT_NEAR(p.x, -5.0f, 0.05f);
  EXPECT_NEAR(p.z, -2.0f, 0.05f);
  EXPECT_NEAR(p.y, 0.0f, 0.01f);  // the floor's height, not a voxel above it
  EXPECT_EQ(agent.Velocity(), Vector3(0.0f));
  // About the path's length at walking speed, plus braking.
  EXPECT_GT(frames / 60.0f, planned / agent.speed);
  EXPECT_LT(frames / 60.0f, planned / agent.speed + 3.0f);
}

TEST_F(NavigationAgentTest, TurnsTowardsWhereItWalksWithinItsAngularSpeed) {
  NavigationAgent& agent = MakeAgent("Walker", Vector3(-5, 0, -8));
  agent.angularSpeed = 90.0f;
  agent.acceleration = 100.0f;
  ASSERT_TRUE(agent.SetDestination(Vector3(5, 0, -8)));  // straight along +x
  world.Step();
  // From facing +z, one frame turns at most 1.5 degrees.
  EXPECT_NEAR(Angle(agent.GetTransform().Rotation(), QuaternionIdentity()), 1.5f, 0.01f);
  // The turn needs 90 / 1.5 = 60 frames, so 90 leave room to spare.
  world.StepFrames(90);
  EXPECT_NEAR(glm::dot(agent.GetTransform().Forward(), Vector3(1, 0, 0)), 1.0f, 1e-3f);

  NavigationAgent& still = MakeAgent("Still", Vector3(-5, 0, -7));
  // Moving the object and turning it are separate, so this agent walks while its rotation stays
  // untouched.
  still.updateRotation = false;
  ASSERT_TRUE(still.SetDestination(Vector3(5, 0, -7)));
  world.StepFrames(30);
  EXPECT_EQ(still.GetTransform().Rotation(), QuaternionIdentity());
  EXPECT_GT(still.GetTransform().Position().x, -4.0f);
}

TEST_F(NavigationAgentTest, StopsShortByTheStoppingDistanceAndHonoursIsStopped) {
  NavigationAgent& agent = MakeAgent("Walker", Vector3(-8, 0, -8));
  agent.stoppingDistance = 1.0f;
  ASSERT_TRUE(agent.SetDestination(Vector3(2, 0, -8)));
  world.StepFrames(60 * 6);
  EXPECT_NEAR(agent.GetTransform().Position().x, 1.0f, 0.1f);
  // The remaining distance runs to the destination itself, so it reads 1 on arrival, not 0.
  EXPECT_NEAR(agent.RemainingDistance(), 1.0f, 0.1f);

  NavigationAgent& other = MakeAgent("Other", Vector3(-8, 0, -7));
  ASSERT_TRUE(other.SetDestination(Vector3(2, 0, -7)));
  // Stopping holds the agent but keeps its path, so clearing the flag resumes the walk without a
  // new destination.
  other.SetIsStopped(true);
  world.StepFrames(60);
  EXPECT_NEAR(other.GetTransform().Position().x, -8.0f, 0.01f);
  EXPECT_TRUE(other.HasPath());
  other.SetIsStopped(false);
  world.StepFrames(60);
  EXPECT_GT(other.GetTransform().Position().x, -6.0f);
}

TEST_F(NavigationAgentTest, UnreachableDestinationEndsPartialAtTheNearestPoint) {
  NavigationAgent& agent = MakeAgent("Walker", Vector3(8, 0, -8));
  // The request still succeeds, but Destination then gives the end that can be reached, near 9.5,
  // and not the 30 asked for.
  ASSERT_TRUE(agent.SetDestination(Vector3(30, 0, -8)));
  EXPECT_EQ(agent.PathStatus(), PathStatus::PARTIAL);
  EXPECT_NEAR(agent.Destination().x, 9.5f, 0.3f);
  world.StepFrames(120);
  EXPECT_NEAR(agent.GetTransform().Position().x, agent.Destination().x, 0.05f);
  EXPECT_EQ(agent.RemainingDistance(), 0.0f);
}

TEST_F(NavigationAgentTest, ResetWarpAndBaseOffset) {
  NavigationAgent& agent = MakeAgent("Walker", Vector3(-8, 1, -8));
  agent.baseOffset = 1.0f;
  ASSERT_TRUE(agent.SetDestination(Vector3(2, 0, -8)));
  world.StepFrames(10);
  // The offset lifts the object above the mesh: floor height 0 plus 1. After the warp below it is
  // 3 + 1 = 4.
  EXPECT_NEAR(agent.GetTransform().Position().y, 1.0f, 0.25f);
  agent.ResetPath();
  EXPECT_FALSE(agent.HasPath());
  EXPECT_EQ(agent.RemainingDistance(), 0.0f);
  const Vector3 held = agent.GetTransform().Position();
  world.StepFrames(10);
  EXPECT_NEAR(glm::distance(agent.GetTransform().Position(), held), 0.0f, 1e-3f);

  EXPECT_TRUE(agent.Warp(Vector3(3, 3, 8)));
  EXPECT_NEAR(agent.GetTransform().Position().z, 8.0f, 1e-3f);
  EXPECT_NEAR(agent.GetTransform().Position().y, 4.0f, 0.25f);
  EXPECT_FALSE(agent.Warp(Vector3(50, 0, 50)));
  EXPECT_NEAR(agent.GetTransform().Position().z, 8.0f, 1e-3f);
}

TEST_F(NavigationAgentTest, DisabledAgentKeepsItsTransform) {
  NavigationAgent& agent = MakeAgent("Walker", Vector3(-8, 0, -8));
  ASSERT_TRUE(agent.SetDestination(Vector3(2, 0, -8)));
  world.StepFrames(30);
  agent.SetEnabled(false);
  const Vector3 held = agent.GetTransform().Position();
  world.StepFrames(30);
  EXPECT_EQ(agent.GetTransform().Position(), held);
  // The refused call logs one error and must not replace the old goal: once enabled, the agent
  // ends at x = 2 and not at 0.
  EXPECT_FALSE(agent.SetDestination(Vector3(0, 0, -8)));
  EXPECT_EQ(log.Count(LogKind::ERROR), 1);
  // Enabled again, it walks on from where it stands.
  agent.SetEnabled(true);
  world.StepFrames(60 * 5);
  EXPECT_NEAR(agent.GetTransform().Position().x, 2.0f, 0.05f);
}

// A standing agent writes nothing, so what hangs under it is not moved (nor synced by the physics).
TEST_F(NavigationAgentTest, AnAgentStandingStillLeavesItsTransformUnchanged) {
  NavigationAgent& agent = MakeAgent("Walker", Vector3(-8, 0, -8));
  SceneObject& child = world.CreateObject("Rifle", agent.GetTransform());
  ASSERT_TRUE(agent.SetDestination(Vector3(-6, 0, -8)));
  world.StepFrames(60 * 3);
  // The change counter is a fair baseline only once the walk is over, so arrival is asserted
  // before it is read.
  ASSERT_EQ(agent.RemainingDistance(), 0.0f);
  const uint64_t changes = world.TransformChanges();
  child.GetTransform().SetHasChanged(false);
  world.StepFrames(10);
  EXPECT_EQ(world.TransformChanges(), changes);
  EXPECT_FALSE(child.GetTransform().HasChanged());
  agent.ResetPath();
  world.StepFrames(10);
  EXPECT_EQ(world.TransformChanges(), changes);
}

TEST_F(NavigationAgentTest, WalkersLeanAwayFromEnabledAgentsOnly) {
  NavigationAgent& walker = MakeAgent("Walker", Vector3(-8, 0, -8));
  NavigationAgent& bystander = MakeAgent("Bystander", Vector3(-3, 0, -7.6f));
  // Puts the walker back at the start, walks the same line for five seconds and returns the
  // largest sideways distance from z = -8, so the two calls differ only in the bystander's state.
  auto widestSwerve = [&] {
    walker.Warp(Vector3(-8, 0, -8));
    EXPECT_TRUE(walker.SetDestination(Vector3(2, 0, -8)));
    float widest = 0.0f;
    for (int i = 0; i < 60 * 5; ++i) {
      world.Step();
      widest = std::max(widest, std::abs(walker.GetTransform().Position().z + 8.0f));
    }
    EXPECT_NEAR(walker.GetTransform().Position().x, 2.0f, 0.05f);
    return widest;
  };
  EXPECT_GT(widestSwerve(), 0.1f);
  // The object stays in place, 0.4 beside the line; only its agent is off.
  bystander.SetEnabled(false);
  EXPECT_LT(widestSwerve(), 1e-3f);
  // It stood still throughout.
  EXPECT_NEAR(glm::distance(bystander.GetTransform().Position(), Vector3(-3, 0, -7.6f)), 0.0f, 0.01f);
}

TEST_F(NavigationAgentTest, ObjectMovedByOtherCodeWalksOnFromThere) {
  NavigationAgent& agent = MakeAgent("Walker", Vector3(-8, 0, -8));
  ASSERT_TRUE(agent.SetDestination(Vector3(2, 0, -8)));
  world.StepFrames(5);
  // No new destination is given after this move, so arriving at x = 2, z = -8 shows that the goal
  // was kept.
  agent.GetTransform().SetPosition(Vector3(0, 0, -9));
  world.StepFrames(60 * 3);
  EXPECT_NEAR(agent.GetTransform().Position().x, 2.0f, 0.05f);
  EXPECT_NEAR(agent.GetTransform().Position().z, -8.0f, 0.05f);
}

TEST_F(NavigationAgentTest, CopiedAgentKeepsTheSettingsAndWalksOnItsOwn) {
  NavigationAgent& original = MakeAgent("Walker", Vector3(-8, 0, -8));
  original.speed = 2.0f;
  original.autoTraverseOffMeshLink = false;
  ASSERT_TRUE(original.SetDestination(Vector3(2, 0, -8)));
  world.StepFrames(30);
  // The copy is taken in mid-walk: the settings carry over, the path does not.
  SceneObject& copy = world.Instantiate(original.GetSceneObject());
  auto* clone = copy.GetComponent<NavigationAgent>();
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->speed, 2.0f);
  EXPECT_FALSE(clone->autoTraverseOffMeshLink);
  EXPECT_FALSE(clone->HasPath());
  clone->Warp(Vector3(-8, 0, -9));
  ASSERT_TRUE(clone->SetDestination(Vector3(-3, 0, -9)));
  world.StepFrames(60 * 6);
  EXPECT_NEAR(original.GetTransform().Position().x, 2.0f, 0.05f);
  EXPECT_NEAR(copy.GetTransform().Position().x, -3.0f, 0.05f);
  EXPECT_NEAR(copy.GetTransform().Position().z, -9.0f, 0.05f);
}

TEST_F(NavigationAgentTest, AgentOffTheMeshCannotTakeADestination) {
  NavigationAgent& agent = MakeAgent("Lost", Vector3(50, 0, 50));
  EXPECT_FALSE(agent.SetDestination(Vector3(0, 0, -8)));
  EXPECT_FALSE(agent.IsOnNavMesh());
  // One warning covers both creating the agent and the refused destination; it is counted before
  // the world steps.
  EXPECT_EQ(log.CountContaining(LogKind::WARNING, "not close enough"), 1);
  world.StepFrames(3);
  EXPECT_EQ(agent.GetTransform().Position(), Vector3(50, 0, 50));
}

TEST_F(NavigationAgentTest, DestinationThatWalksIsFollowedAndItsPathStaysTrue) {
  NavigationAgent& agent = MakeAgent("Chaser", Vector3(-8, 0, -8));
  agent.speed = 2.0f;
  Vector3 goal(8.0f, 0.0f, -2.0f);  // beyond the wall's open end
  ASSERT_TRUE(agent.SetDestination(goal));
  NavigationPath fresh;
  for (int frame = 0; frame < 120; ++frame) {
    // 0.01 a frame is 0.6 per second, so the goal drifts from z = -2 to -3.2 over the loop.
    // SetDestination has to follow it on each call without the path going stale.
    goal.z -= 0.01f;  // a slow walker, far less than a radius a frame
    ASSERT_TRUE(agent.SetDestination(goal));
    EXPECT_LT(glm::length(Vector2(agent.Destination().x - goal.x, agent.Destination().z - goal.z)), 1e-3f);
    EXPECT_NEAR(agent.Destination().y, 0.0f, 0.05f) << "on the floor";
    EXPECT_EQ(agent.PathStatus(), PathStatus::COMPLETE);
    world.Step();
    EXPECT_FALSE(InsideWall(agent.GetTransform().Position()));
  }
  // What the agent says is left is what a fresh plan from where it stands says.
  ASSERT_TRUE(agent.CalculatePath(goal, fresh));
  // Errors from 120 small adjustments would add up and show here as a gap between the two lengths.
  EXPECT_NEAR(agent.RemainingDistance(), fresh.Length(), 0.05f);

  // Nudged off the mesh's edge: planned again, which snaps the end onto the edge.
  NavigationAgent& other = MakeAgent("Other", Vector3(5, 0, -8));
  other.radius = 1.0f;  // so that the step below is a nudge
  ASSERT_TRUE(other.SetDestination(Vector3(9.2f, 0.0f, -8.0f)));
  EXPECT_EQ(other.PathStatus(), PathStatus::COMPLETE);
  // From 9.2 to 10.1 is 0.9, less than the radius of 1, yet it leaves the mesh, so shifting the
  // path's end alone is not enough.
  ASSERT_TRUE(other.SetDestination(Vector3(10.1f, 0.0f, -8.0f)));
  NavigationPath planned;
  ASSERT_TRUE(other.CalculatePath(Vector3(10.1f, 0.0f, -8.0f), planned));
  EXPECT_EQ(other.PathStatus(), planned.status);
  // Comparing with a separate plan avoids fixing the exact edge position, which only has to lie
  // below 10.
  EXPECT_NEAR(other.Destination().x, planned.corners.back().x, 1e-3f);
  EXPECT_LT(other.Destination().x, 10.0f);
}

}  // namespace
}  // namespace engine::test
