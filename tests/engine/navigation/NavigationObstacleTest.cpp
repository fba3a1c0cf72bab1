/*
 * Places obstacles on the shared stage and checks what they do to paths over it. The parameterised
 * test asks for the same straight path before, during and after carving; the other moves a carving
 * obstacle in front of a walking agent. Both set the obstacle's fields directly and then step the
 * world, since the results are read only after a step.
 */
#include "StageFixture.h"

namespace engine::test {
namespace {

using NavigationObstacleTest = StageFixture;

class ObstacleShapes : public StageFixture, public ::testing::WithParamInterface<ObstacleShape> {};

// A crate across the straight way from (-8, -2) to (8, -2): x -2..2, z -2.5..-1.5.
TEST_P(ObstacleShapes, CarvingObstacleMakesNewPathsGoRoundIt) {
  NavigationPath path;
  ASSERT_TRUE(Navigation::CalculatePath(Vector3(-8, 0, -2), Vector3(8, 0, -2), Navigation::kAllAreas, path));
  // Two corners are just the start and the end, so this count stands for a straight path.
  ASSERT_EQ(path.corners.size(), 2u);

  SceneObject& crate = world.CreateObject("Crate");
  crate.GetTransform().SetPosition(Vector3(0, 1, -2));
  auto& obstacle = crate.AddComponent<NavigationObstacle>();
  obstacle.shape = GetParam();
  obstacle.size = Vector3(4, 2, 1);
  obstacle.radius = 1.0f;
  obstacle.height = 2.0f;
  world.Step();
  ASSERT_TRUE(Navigation::CalculatePath(Vector3(-8, 0, -2), Vector3(8, 0, -2), Navigation::kAllAreas, path));
  EXPECT_EQ(path.corners.size(), 2u) << "an obstacle that does not carve leaves the mesh alone";

  obstacle.carving = true;
  world.Step();
  ASSERT_TRUE(Navigation::CalculatePath(Vector3(-8, 0, -2), Vector3(8, 0, -2), Navigation::kAllAreas, path));
  EXPECT_EQ(path.status, PathStatus::COMPLETE);
  EXPECT_GT(path.corners.size(), 2u);
  // The capsule is checked by the square around its circle, x -1..1 and z -3..-1.
  const Vector3 half = GetParam() == ObstacleShape::BOX ? Vector3(2, 0, 0.5f) : Vector3(1, 0, 1);
  EXPECT_TRUE(PathAvoids(path, Vector3(0, 0, -2) - half, Vector3(0, 0, -2) + half));

  // Switched off, the way is straight again.
  obstacle.SetEnabled(false);
  world.Step();
  ASSERT_TRUE(Navigation::CalculatePath(Vector3(-8, 0, -2), Vector3(8, 0, -2), Navigation::kAllAreas, path));
  EXPECT_EQ(path.corners.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ObstacleShapes, ::testing::Values(ObstacleShape::BOX, ObstacleShape::CAPSULE));

TEST_F(NavigationObstacleTest, MovedObstacleIsCutAgainAndWalkersReplan) {
  SceneObject& crate = world.CreateObject("Crate");
  // Covers z -11..-5 at first, on the far side of the wall from the agent's way.
  crate.GetTransform().SetPosition(Vector3(0, 1, -8));
  auto& obstacle = crate.AddComponent<NavigationObstacle>();
  obstacle.size = Vector3(1, 2, 6);
  obstacle.carving = true;

  NavigationAgent& agent = MakeAgent("Walker", Vector3(-8, 0, -2));
  ASSERT_TRUE(agent.SetDestination(Vector3(8, 0, -2)));
  world.StepFrames(10);
  // Into the agent's way, across the whole floor between the wall and the gap.
  obstacle.size = Vector3(1, 2, 5);
  // Now z -4.5..0.5. The wall's opening at x 6..10 lies beyond the obstacle, so the agent is shut
  // in.
  crate.GetTransform().SetPosition(Vector3(0, 1, -2));
  bool crossed = false;
  // The condition returns false each time, so all 480 frames run and the position is checked
  // before each step.
  StepUntil(
      [&] {
        const Vector3 p = agent.GetTransform().Position();
        crossed |= std::abs(p.x) < 0.5f && p.z > -4.5f && p.z < 0.5f;
        return false;
      },
      60 * 8);
  EXPECT_FALSE(crossed);
  EXPECT_EQ(agent.PathStatus(), PathStatus::PARTIAL);
  EXPECT_LT(agent.GetTransform().Position().x, -0.5f);
}

}  // namespace
}  // namespace engine::test
