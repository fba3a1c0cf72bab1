/*
 * Asks the navigation queries about points on, above and off the stage's mesh, and compares the
 * answers with positions worked out from the floor, the wall and the agent radius of 0.5. The mesh
 * ends that radius short of edges and walls, which is why many expected values are 0.5 away from
 * the geometry. The last tests feed in non-finite points and rebuild the surface under a walking
 * agent.
 */
#include "StageFixture.h"

#include <limits>

namespace engine::test {
namespace {

using NavigationQueryTest = StageFixture;

TEST_F(NavigationQueryTest, PathAroundTheWallIsCompleteAndKeepsClearOfIt) {
  NavigationPath path;
  ASSERT_TRUE(Navigation::CalculatePath(Vector3(-5, 0, -8), Vector3(-5, 0, -2), Navigation::kAllAreas, path));
  EXPECT_EQ(path.status, PathStatus::COMPLETE);
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_NEAR(path.corners.front().x, -5.0f, 0.05f);
  EXPECT_NEAR(path.corners.back().z, -2.0f, 0.05f);
  EXPECT_TRUE(PathAvoids(path, Vector3(-11, 0, kWallMinZ), Vector3(kWallMaxX, 0, kWallMaxZ)));
  // It turns round the wall's free end, at least an agent radius clear of it.
  bool roundTheEnd = false;
  // With the wall's end at x = 6 a corner must lie in 6.4..7.5: the radius of 0.5 less 0.1 of
  // slack, and no needlessly wide turn.
  for (const Vector3& c : path.corners) roundTheEnd |= c.x >= kWallMaxX + 0.4f && c.x < kWallMaxX + 1.5f;
  EXPECT_TRUE(roundTheEnd);
  // From x = -5 to the wall's end at 6 is 11, and the path goes there and back, so it is longer
  // than 22.
  EXPECT_GT(path.Length(), 2.0f * (kWallMaxX + 5.0f));
}

TEST_F(NavigationQueryTest, TargetOffTheMeshGivesPartialPathToNearestReachablePoint) {
  NavigationPath path;
  // A partial path still returns true, so callers have to look at the status to know whether the
  // target is reached.
  ASSERT_TRUE(Navigation::CalculatePath(Vector3(8, 0, -8), Vector3(30, 0, -8), Navigation::kAllAreas, path));
  EXPECT_EQ(path.status, PathStatus::PARTIAL);
  ASSERT_FALSE(path.corners.empty());
  // The floor ends at x = 10; the mesh stops an agent radius short of the edge.
  EXPECT_NEAR(path.corners.back().x, 9.5f, 0.3f);
  EXPECT_NEAR(path.corners.back().z, -8.0f, 0.3f);
}

TEST_F(NavigationQueryTest, StartOffTheMeshHasNoPath) {
  NavigationPath path;
  // A leftover corner goes in first, to show that a failed query empties the path instead of
  // leaving old corners in it.
  path.corners.push_back(Vector3(1.0f));
  EXPECT_FALSE(Navigation::CalculatePath(Vector3(50, 0, 50), Vector3(0, 0, -8), Navigation::kAllAreas, path));
  EXPECT_EQ(path.status, PathStatus::INVALID);
  EXPECT_TRUE(path.corners.empty());
}

TEST_F(NavigationQueryTest, SamplesWithinTheDistanceOnly) {
  // The point hangs 1.5 above the floor: a distance of 2 reaches the mesh, while 1 below does not.
  const auto near = Navigation::SamplePosition(Vector3(2, 1.5f, -8), 2.0f, Navigation::kAllAreas);
  ASSERT_TRUE(near.has_value());
  EXPECT_NEAR(near->position.y, 0.0f, 0.25f);
  EXPECT_NEAR(near->position.x, 2.0f, 0.05f);
  EXPECT_NEAR(near->distance, 1.5f, 0.25f);
  // The result's mask holds the bit of the area that was found, here area 0.
  EXPECT_EQ(near->mask, 1 << 0);

  EXPECT_FALSE(Navigation::SamplePosition(Vector3(2, 1.5f, -8), 1.0f, Navigation::kAllAreas).has_value());
  // Beyond the floor's edge by more than the distance.
  EXPECT_FALSE(Navigation::SamplePosition(Vector3(14, 0, -8), 3.0f, Navigation::kAllAreas).has_value());
  // The mesh ends near x = 9.5, so x = 11 is 1.5 away and found, while x = 14 is 4.5 away and out
  // of reach.
  EXPECT_TRUE(Navigation::SamplePosition(Vector3(11, 0, -8), 3.0f, Navigation::kAllAreas).has_value());
  // A mask without the walkable area finds nothing on the floor.
  EXPECT_FALSE(Navigation::SamplePosition(Vector3(2, 0, -8), 2.0f, ~1).has_value());
}

TEST_F(NavigationQueryTest, SurfaceRayStopsAtTheWall) {
  const NavigationHit blocked = Navigation::Raycast(Vector3(-5, 0, -8), Vector3(-5, 0, -2), Navigation::kAllAreas);
  EXPECT_TRUE(blocked.hit);
  // The ray stops at the mesh's edge, not at the wall itself: -5.5 - 0.5 = -6, which is 2 from the
  // start at z = -8.
  EXPECT_NEAR(blocked.position.z, kWallMinZ - 0.5f, 0.3f);
  EXPECT_NEAR(blocked.distance, 8.0f + kWallMinZ - 0.5f, 0.3f);
  // The normal points back towards the side the ray came from.
  EXPECT_NEAR(blocked.normal.z, -1.0f, 0.05f);

  const NavigationHit clear = Navigation::Raycast(Vector3(-5, 0, -8), Vector3(-3, 0, -7), Navigation::kAllAreas);
  EXPECT_FALSE(clear.hit);
  // Without a hit the position is the ray's end point.
  EXPECT_NEAR(clear.position.x, -3.0f, 1e-3f);
}

TEST_F(NavigationQueryTest, ClosestEdgeIsTheNearestBoundary) {
  // 2 from the floor's back edge (z = -10), 2.5 from the wall: the mesh is an agent radius in.
  const auto edge = Navigation::FindClosestEdge(Vector3(0, 0, -8), Navigation::kAllAreas);
  ASSERT_TRUE(edge.has_value());
  // 2 - 0.5 = 1.5 to the back edge wins over 2.5 - 0.5 = 2 to the wall.
  EXPECT_NEAR(edge->distance, 1.5f, 0.3f);
  EXPECT_NEAR(edge->position.z, -9.5f, 0.3f);
  EXPECT_FALSE(Navigation::FindClosestEdge(Vector3(50, 0, 50), Navigation::kAllAreas).has_value());
}

TEST_F(NavigationQueryTest, PathOverTheLadderNeedsTheLadderArea) {
  NavigationPath path;
  ASSERT_TRUE(Navigation::CalculatePath(Vector3(0, 0, -3), Vector3(0, 3, 8), Navigation::kAllAreas, path));
  EXPECT_EQ(path.status, PathStatus::COMPLETE);
  EXPECT_NEAR(path.corners.back().y, 3.0f, 0.3f);

  // Clearing this one bit shuts the link over the gap, so the path has to end on floor A, at z
  // below 0.
  const int ladderBit = 1 << Navigation::AreaFromName("Ladder");
  ASSERT_TRUE(Navigation::CalculatePath(Vector3(0, 0, -3), Vector3(0, 3, 8), ~ladderBit, path));
  EXPECT_EQ(path.status, PathStatus::PARTIAL);
  EXPECT_LT(path.corners.back().z, 0.0f);
}

TEST_F(NavigationQueryTest, NonFinitePointsFindNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  NavigationPath path;
  EXPECT_FALSE(Navigation::CalculatePath(Vector3(0, 0, -8), Vector3(nan, 0, 0), Navigation::kAllAreas, path));
  EXPECT_FALSE(Navigation::CalculatePath(Vector3(inf, 0, 0), Vector3(0, 0, -8), Navigation::kAllAreas, path));
  EXPECT_FALSE(Navigation::SamplePosition(Vector3(nan), 1.0f, Navigation::kAllAreas).has_value());
  EXPECT_FALSE(Navigation::SamplePosition(Vector3(0, 0, -8), nan, Navigation::kAllAreas).has_value());
  // A ray result has no empty state, so a non-finite end is reported as a hit.
  EXPECT_TRUE(Navigation::Raycast(Vector3(0, 0, -8), Vector3(0, inf, 0), Navigation::kAllAreas).hit);
  NavigationAgent& agent = MakeAgent("Walker", Vector3(0, 0, -8));
  EXPECT_FALSE(agent.SetDestination(Vector3(nan)));
  EXPECT_FALSE(agent.Warp(Vector3(inf)));
}

TEST_F(NavigationQueryTest, AgentsSurviveARebuildUnderThem) {
  NavigationAgent& agent = MakeAgent("Walker", Vector3(-8, 0, -8));
  ASSERT_TRUE(agent.SetDestination(Vector3(2, 0, -8)));
  world.StepFrames(10);
  surface.Rebuild();
  // The new mesh answers queries straight after the rebuild, with no step between.
  ASSERT_TRUE(Navigation::SamplePosition(Vector3(0, 0, -8), 1.0f, Navigation::kAllAreas).has_value());
  // The agent still has its destination before it has stepped on the new mesh.
  EXPECT_GT(agent.RemainingDistance(), 0.0f);
  world.StepFrames(60 * 5);
  EXPECT_NEAR(agent.GetTransform().Position().x, 2.0f, 0.05f);
  // Compared exactly: an agent that has arrived reports zero, not a small remainder.
  EXPECT_EQ(agent.RemainingDistance(), 0.0f);
}

}  // namespace
}  // namespace engine::test
