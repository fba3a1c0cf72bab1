/*
 * Checks what goes into a navigation mesh: colliders, modifiers, mesh quads, boxes given by code
 * and a second surface, and what happens with no geometry, bad settings or an unloaded scene. The
 * mesh is ready by the first query, even when no frame has been stepped, so settings and geometry
 * are put in place before it. A collider added after that counts only once Rebuild is called. The
 * later tests set up their own World instead of using the fixture, since they need a stage that
 * fails or goes away.
 */
#include "StageFixture.h"

#include "engine/navigation/NavigationModifier.h"
#include "engine/physics/MeshCollider.h"

namespace engine::test {
namespace {

using NavigationBuildTest = StageFixture;

TEST_F(NavigationBuildTest, BuildTimeIsReportedOnce) {
  ASSERT_TRUE(Navigation::SamplePosition(Vector3(0, 0, -8), 1.0f, Navigation::kAllAreas).has_value());
  world.StepFrames(3);
  // The query above has already built the mesh, so the three frames must neither build nor report
  // it again.
  EXPECT_EQ(log.CountContaining(LogKind::INFO, "Navigation mesh for scene"), 1);
  EXPECT_EQ(log.CountContaining(LogKind::INFO, " ms: "), 1);
}

TEST_F(NavigationBuildTest, CollidersAddedLaterCountAfterARebuild) {
  EXPECT_TRUE(Navigation::SamplePosition(Vector3(0, 0, -8), 1.0f, Navigation::kAllAreas).has_value());
  AddBox("FloorC", Vector3(30, -0.1f, -5), Vector3(10, 0.2f, 10));
  world.Step();
  // A step alone does not bring the new floor into the mesh; the same point is found only after
  // Rebuild.
  EXPECT_FALSE(Navigation::SamplePosition(Vector3(30, 0, -5), 1.0f, Navigation::kAllAreas).has_value());
  surface.Rebuild();
  EXPECT_TRUE(Navigation::SamplePosition(Vector3(30, 0, -5), 1.0f, Navigation::kAllAreas).has_value());
}

TEST_F(NavigationBuildTest, ModifierSetsAreasAndLeavesCollidersOut) {
  BoxCollider& mud = AddBox("Mud", Vector3(30, -0.1f, -5), Vector3(10, 0.2f, 10));
  mud.GetSceneObject().AddComponent<NavigationModifier>().area = 2;
  BoxCollider& ghost = AddBox("Ghost", Vector3(60, -0.1f, -5), Vector3(10, 0.2f, 10));
  ghost.GetSceneObject().AddComponent<NavigationModifier>().ignoreFromBuild = true;
  BoxCollider& trigger = AddBox("Trigger", Vector3(-30, -0.1f, -5), Vector3(10, 0.2f, 10));
  // A trigger is left out of the mesh by itself, with no modifier on it.
  trigger.SetIsTrigger(true);
  surface.Rebuild();
  const auto onMud = Navigation::SamplePosition(Vector3(30, 0, -5), 1.0f, Navigation::kAllAreas);
  ASSERT_TRUE(onMud.has_value());
  // The sample gives its area as a bit and not as an index: area 2 reads as 4.
  EXPECT_EQ(onMud->mask, 1 << 2);
  EXPECT_FALSE(Navigation::SamplePosition(Vector3(60, 0, -5), 1.0f, Navigation::kAllAreas).has_value());
  EXPECT_FALSE(Navigation::SamplePosition(Vector3(-30, 0, -5), 1.0f, Navigation::kAllAreas).has_value());
}

TEST_F(NavigationBuildTest, MeshCollidersAndCodeGeometryAreWalkedOn) {
  // A mesh-collider ramp quad facing up, and a box given by code far away.
  auto quad = std::make_shared<TriangleList>();
  quad->vertices = {{-3, 0, -3}, {-3, 0, 3}, {3, 0, 3}, {3, 0, -3}};
  // The winding decides which side is up. For 0, 1, 2 the edges from the first corner are (0, 0,
  // 6) and (6, 0, 6), whose cross product is (0, 36, 0), pointing up.
  quad->indices = {0, 1, 2, 0, 2, 3};
  SceneObject& pad = world.CreateObject("Pad", stage.GetTransform());
  pad.GetTransform().SetPosition(Vector3(0, 0, 30));
  pad.AddComponent<MeshCollider>().SetMesh(quad);
  // The same quad facing down is not walkable.
  auto flipped = std::make_shared<TriangleList>(*quad);
  // Swapping the last two indices of a triangle turns its normal to point down. The list is a
  // copy, so the first pad keeps its own winding.
  flipped->indices = {0, 2, 1, 0, 3, 2};
  SceneObject& under = world.CreateObject("Under", stage.GetTransform());
  under.GetTransform().SetPosition(Vector3(20, 0, 30));
  under.AddComponent<MeshCollider>().SetMesh(flipped);
  surface.AddWalkableBox(Vector3(0, -0.5f, 60), Vector3(6, 1, 6));
  EXPECT_TRUE(Navigation::SamplePosition(Vector3(0, 0, 30), 0.5f, Navigation::kAllAreas).has_value());
  EXPECT_FALSE(Navigation::SamplePosition(Vector3(20, 0, 30), 0.5f, Navigation::kAllAreas).has_value());
  EXPECT_TRUE(Navigation::SamplePosition(Vector3(0, 0, 60), 0.5f, Navigation::kAllAreas).has_value());
}

TEST_F(NavigationBuildTest, SecondSurfaceAddsGeometryWithTheFirstOnesSettings) {
  SceneObject& annex = world.CreateObject("Annex");
  auto& second = annex.AddComponent<NavigationSurface>();
  second.settings.agentRadius = 1.0f;
  second.AddWalkableBox(Vector3(40, -0.5f, 0), Vector3(10, 1, 10));
  // The box is 10 wide, so its middle lies 5 from the sides. A radius of 0.5 leaves 4.5, inside
  // the bounds below, while a radius of 1 would leave 4 and miss them.
  const auto edge = Navigation::FindClosestEdge(Vector3(40, 0, 0), Navigation::kAllAreas);
  ASSERT_TRUE(edge.has_value());
  // Eroded by the first surface's radius of 0.5 (within a voxel), not by 1.
  EXPECT_GT(edge->distance, 4.1f);
  EXPECT_LT(edge->distance, 4.6f);
  EXPECT_EQ(log.CountContaining(LogKind::WARNING, "\"Annex\" has other agent settings"), 1);
}

TEST(NavigationBuild, SurfaceWithoutGeometryLogsAndQueriesFail) {
  LogCapture log;
  World world;
  SceneObject& stage = world.CreateObject("Empty");
  stage.AddComponent<NavigationSurface>();
  SceneObject& walker = world.CreateObject("Walker");
  auto& agent = walker.AddComponent<NavigationAgent>();
  NavigationPath path;
  EXPECT_FALSE(Navigation::CalculatePath(Vector3(0.0f), Vector3(1.0f), Navigation::kAllAreas, path));
  EXPECT_FALSE(agent.SetDestination(Vector3(1.0f)));
  world.StepFrames(3);
  // Two failed requests and three frames still give a single error, so a stage without geometry
  // does not fill the log.
  EXPECT_EQ(log.CountContaining(LogKind::ERROR, "no walkable geometry"), 1);
  // With no mesh the raycast must report a hit, so a caller asking whether the way is clear is
  // told that it is not.
  EXPECT_FALSE(Navigation::Raycast(Vector3(0.0f), Vector3(1.0f), Navigation::kAllAreas).hit == false);
}

TEST(NavigationBuild, BadSettingsAreRefusedWithAnError) {
  LogCapture log;
  World world;
  SceneObject& stage = world.CreateObject("Stage");
  auto& surface = stage.AddComponent<NavigationSurface>();
  // The box below is good ground by itself, so the zero cell size is what makes the sample fail.
  surface.settings.cellSize = 0.0f;
  surface.AddWalkableBox(Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
  EXPECT_FALSE(Navigation::SamplePosition(Vector3(0.0f), 1.0f, Navigation::kAllAreas).has_value());
  EXPECT_EQ(log.CountContaining(LogKind::ERROR, "settings are out of range"), 1);
}

TEST(NavigationBuild, UnloadedSceneDropsItsMesh) {
  LogCapture log;
  World world;
  Scene& level = world.CreateScene("Level", 1);
  world.SetActiveScene(level);
  SceneObject& stage = world.CreateObject("Stage", &level);
  stage.AddComponent<NavigationSurface>().AddWalkableBox(Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
  EXPECT_TRUE(Navigation::SamplePosition(Vector3(0.0f), 1.0f, Navigation::kAllAreas).has_value());
  world.UnloadScene(level);
  EXPECT_FALSE(Navigation::SamplePosition(Vector3(0.0f), 1.0f, Navigation::kAllAreas).has_value());
  // Nothing is checked after these frames; they only have to run with the scene and its surface
  // gone.
  world.StepFrames(2);
}

}  // namespace
}  // namespace engine::test
