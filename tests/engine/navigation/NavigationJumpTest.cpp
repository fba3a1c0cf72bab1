/*
 * Checks the links generated across a gap between two floors. Build lays out the floors and
 * rebuilds the mesh, Jumps picks the jump records out of it, and PathBetween reduces a path query
 * to its status. A crossing is made of separate one-way records for each direction, so the tests
 * count them apart. The last test sends an agent over such a link from arrival to completion.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/VectorMath.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/navigation/NavigationSystem.h"

namespace engine::test {
namespace {

// Floor A (z -10..0, top at y 0) and, across an empty gap, floor B (beyond it, 10 deep), both
// 20 wide. Nothing lies under the gap.
class NavigationJumpTest : public ::testing::Test {
 public:
  LogCapture log{true};
  World world;
  SceneObject& stage = world.CreateObject("Stage");
  NavigationSurface& surface = stage.AddComponent<NavigationSurface>();

  // Clears the boxes of the previous case first, or its floor B would stay and could bridge the
  // new gap. With a gap of 2, floor B is centred at z 7 and covers 2 to 12; a heightB of 0.3
  // centres it at y 0.2, so its top lies at 0.3.
  void Build(float gap, float heightB, float jumpDistance) {
    surface.ClearExtraGeometry();
    surface.AddWalkableBox(Vector3(0, -0.1f, -5), Vector3(20, 0.2f, 10));
    surface.AddWalkableBox(Vector3(0, heightB - 0.1f, gap + 5), Vector3(20, 0.2f, 10));
    // Set before Rebuild, which is when the links are generated from it.
    surface.settings.jumpDistance = jumpDistance;
    surface.Rebuild();
  }

  std::vector<NavigationLinkRecord> Jumps() {
    std::vector<NavigationLinkRecord> out;
    NavigationMesh* mesh = NavigationSystem::Of(world).DefaultMesh();
    // No mesh gives an empty list, the same as a mesh without jumps, so tests that need links
    // check that the list is not empty.
    if (mesh == nullptr) return out;
    for (const NavigationLinkRecord& l : mesh->Links()) {
      if (l.linkType == LinkType::JUMP_ACROSS) out.push_back(l);
    }
    return out;
  }

  // Returns INVALID when the query itself fails, so PARTIAL means that a path was found but stops
  // short of the target.
  PathStatus PathBetween(const Vector3& from, const Vector3& to) {
    NavigationPath path;
    if (!Navigation::CalculatePath(from, to, Navigation::kAllAreas, path)) return PathStatus::INVALID;
    return path.status;
  }
};

TEST_F(NavigationJumpTest, GapsWithinTheJumpDistanceGetLinksBothWays) {
  struct Case {
    const char* what;
    float gap;
    float heightB;
    float jumpDistance;
    bool linked;
  };
  // The last row has a gap within reach, so height alone rules it out: a step of 0.3 is linked and
  // one of 1 is not.
  const Case cases[] = {
      {"no jump distance", 2.0f, 0.0f, 0.0f, false},
      {"a gap within reach", 2.0f, 0.0f, 3.0f, true},
      {"a gap within a climb's height", 2.0f, 0.3f, 3.0f, true},
      {"a gap too wide", 2.0f, 0.0f, 1.0f, false},
      {"the far side too high", 2.0f, 1.0f, 3.0f, false},
  };
  for (const Case& c : cases) {
    Build(c.gap, c.heightB, c.jumpDistance);
    const std::vector<NavigationLinkRecord> jumps = Jumps();
    const Vector3 onA(0, 0, -5), onB(0, c.heightB, c.gap + 5);
    if (!c.linked) {
      EXPECT_TRUE(jumps.empty()) << c.what;
      EXPECT_EQ(PathBetween(onA, onB), PathStatus::PARTIAL) << c.what;
      continue;
    }
    EXPECT_EQ(PathBetween(onA, onB), PathStatus::COMPLETE) << c.what;
    EXPECT_EQ(PathBetween(onB, onA), PathStatus::COMPLETE) << c.what;
    int forth = 0, back = 0;
    for (const NavigationLinkRecord& l : jumps) {
      // From one edge of the gap to the other, one way each, over the gap's whole width.
      const bool aToB = l.start.z < 0.0f && l.end.z > c.gap;
      const bool bToA = l.start.z > c.gap && l.end.z < 0.0f;
      EXPECT_TRUE(aToB || bToA) << c.what << ": " << ToString(l.start) << " to " << ToString(l.end);
      forth += aToB ? 1 : 0;
      back += bToA ? 1 : 0;
      EXPECT_FALSE(l.biDirectional);
      EXPECT_EQ(l.area, NavigationAreas::kJump);
      // Generated links belong to no component, so there is no NavigationLink to point to.
      EXPECT_EQ(l.link.Get(), nullptr);
      EXPECT_LE(std::fabs(l.end.y - l.start.y), surface.settings.agentClimb + 0.05f) << c.what;
    }
    // One link per spacing along the 20 wide edges, less their rounded ends.
    EXPECT_GE(forth, 6) << c.what;
    EXPECT_GE(back, 6) << c.what;
  }
  EXPECT_EQ(log.Count(LogKind::ERROR), 0);
}

TEST_F(NavigationJumpTest, NoLinkCrossesAWallStandingInTheGap) {
  Build(2.0f, 0.0f, 3.0f);
  // A wall 3 high stands in the gap over x 0..10; its top is far above a climb.
  surface.AddWalkableBox(Vector3(5, 1.5f, 1), Vector3(10, 3, 1));
  const std::vector<NavigationLinkRecord> jumps = Jumps();
  // With an empty list the loop below would pass without checking anything.
  ASSERT_FALSE(jumps.empty());
  for (const NavigationLinkRecord& l : jumps) {
    // Taking the larger x holds both ends to the open side, so a slanted link past the wall would
    // fail too.
    EXPECT_LT(std::max(l.start.x, l.end.x), 0.0f) << ToString(l.start) << " to " << ToString(l.end);
  }
  // Both points lie level with the wall, so the path has to go round through the links at x below
  // 0.
  EXPECT_EQ(PathBetween(Vector3(5, 0, -5), Vector3(5, 0, 7)), PathStatus::COMPLETE);
}

TEST_F(NavigationJumpTest, AnAgentStopsOnAJumpLinkAndCrossesWhenItIsCompleted) {
  Build(2.0f, 0.0f, 3.0f);
  SceneObject& o = world.CreateObject("Jumper");
  o.GetTransform().SetPosition(Vector3(0, 0, -5));
  auto& agent = o.AddComponent<NavigationAgent>();
  // Keeps the agent waiting on the link, so its data can be read before the crossing is completed
  // by hand.
  agent.autoTraverseOffMeshLink = false;
  ASSERT_TRUE(agent.SetDestination(Vector3(0, 0, 7)));
  for (int i = 0; i < 600 && !agent.IsOnOffMeshLink(); ++i) world.Step();
  ASSERT_TRUE(agent.IsOnOffMeshLink());
  const NavigationLinkData data = agent.CurrentOffMeshLinkData();
  EXPECT_EQ(data.linkType, LinkType::JUMP_ACROSS);
  EXPECT_TRUE(data.activated);
  EXPECT_LT(data.startPos.z, 0.0f);
  EXPECT_GT(data.endPos.z, 2.0f);
  agent.CompleteOffMeshLink();
  for (int i = 0; i < 600 && agent.RemainingDistance() > 0.0f; ++i) world.Step();
  EXPECT_NEAR(o.GetTransform().Position().z, 7.0f, 0.05f);
}

}  // namespace
}  // namespace engine::test
