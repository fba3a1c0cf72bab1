/*
 * Checks the links generated from a ledge down to the ground below it. They appear when the
 * surface's drop height covers the ledge, lead one way only, and stop an agent just as a placed
 * link does. A target that cannot be reached still gives a successful query, so the tests tell the
 * cases apart by the path's status.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationLink.h"
#include "engine/navigation/NavigationSurface.h"

namespace engine::test {
namespace {

// A 1.5 high platform (x -3..3, z -3..3) standing on a floor, with no way up.
class NavigationDropTest : public ::testing::Test {
 public:
  // Members are set up in this order: the stage needs the world and the surface needs the stage.
  // The log comes first, so it also outlives the world.
  LogCapture log{true};
  World world;
  SceneObject& stage = world.CreateObject("Stage");
  NavigationSurface& surface = stage.AddComponent<NavigationSurface>();

  explicit NavigationDropTest() {
    surface.AddWalkableBox(Vector3(0, -0.1f, 0), Vector3(20, 0.2f, 20));
    // Boxes are given by centre and full size: 0.75 plus half of 1.5 puts the top at 1.5.
    surface.AddWalkableBox(Vector3(0, 0.75f, 0), Vector3(6, 1.5f, 6));
  }
};

TEST_F(NavigationDropTest, WithoutDropLinksThePlatformIsAnIsland) {
  NavigationPath path;
  ASSERT_TRUE(Navigation::CalculatePath(Vector3(0, 1.5f, 0), Vector3(0, 0, 8), Navigation::kAllAreas, path));
  EXPECT_EQ(path.status, PathStatus::PARTIAL);
}

TEST_F(NavigationDropTest, GeneratedDropsLeadDownButNeverUp) {
  // No Rebuild is needed here, as no query has built the mesh yet. The later change to 1 comes
  // after a build and does need one.
  surface.settings.dropHeight = 2.0f;
  NavigationPath path;
  ASSERT_TRUE(Navigation::CalculatePath(Vector3(0, 1.5f, 0), Vector3(0, 0, 8), Navigation::kAllAreas, path));
  EXPECT_EQ(path.status, PathStatus::COMPLETE);
  ASSERT_TRUE(Navigation::CalculatePath(Vector3(0, 0, 8), Vector3(0, 1.5f, 0), Navigation::kAllAreas, path));
  EXPECT_EQ(path.status, PathStatus::PARTIAL);
  // Too high a ledge for the drop height.
  surface.settings.dropHeight = 1.0f;
  surface.Rebuild();
  ASSERT_TRUE(Navigation::CalculatePath(Vector3(0, 1.5f, 0), Vector3(0, 0, 8), Navigation::kAllAreas, path));
  EXPECT_EQ(path.status, PathStatus::PARTIAL);
}

TEST_F(NavigationDropTest, AgentStopsOnADropDownLink) {
  surface.settings.dropHeight = 2.0f;
  SceneObject& o = world.CreateObject("Faller");
  o.GetTransform().SetPosition(Vector3(0, 1.5f, 0));
  auto& agent = o.AddComponent<NavigationAgent>();
  agent.autoTraverseOffMeshLink = false;
  ASSERT_TRUE(agent.SetDestination(Vector3(0, 0, 8)));
  for (int i = 0; i < 600 && !agent.IsOnOffMeshLink(); ++i) world.Step();
  ASSERT_TRUE(agent.IsOnOffMeshLink());
  const NavigationLinkData data = agent.CurrentOffMeshLinkData();
  EXPECT_EQ(data.linkType, LinkType::DROP_DOWN);
  EXPECT_TRUE(data.activated);
  // A generated link has no NavigationLink component behind it, so code that handles links must
  // check this pointer before using it.
  EXPECT_EQ(data.link.Get(), nullptr);
  EXPECT_NEAR(data.startPos.y, 1.5f, 0.06f);
  EXPECT_NEAR(data.endPos.y, 0.0f, 0.06f);
  agent.CompleteOffMeshLink();
  for (int i = 0; i < 600 && agent.RemainingDistance() > 0.0f; ++i) world.Step();
  EXPECT_NEAR(agent.GetTransform().Position().z, 8.0f, 0.05f);
  EXPECT_NEAR(agent.GetTransform().Position().y, 0.0f, 0.02f);
}

}  // namespace
}  // namespace engine::test
