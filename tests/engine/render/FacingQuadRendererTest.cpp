// A camera-facing quad turns its face to wherever the camera stands, keeps the camera's up,
// and grows with its object's scale.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/render/FacingQuadRenderer.h"

using namespace engine;

namespace {

constexpr float kEps = 1e-5f;

class FacingQuadRendererTest : public ::testing::Test {
 protected:
  FacingQuadRendererTest() { object.GetTransform().SetPosition(Vector3(1.0f, 2.0f, 3.0f)); }

  World world;
  SceneObject& object = world.CreateObject("Marker");
  FacingQuadRenderer& quad = object.AddComponent<FacingQuadRenderer>();
};

TEST_F(FacingQuadRendererTest, ItFacesEachCameraPosition) {
  const Vector3 centre(1.0f, 2.0f, 3.0f);
  const Vector3 eyes[] = {Vector3(1.0f, 2.0f, -7.0f), Vector3(11.0f, 6.0f, 3.0f)};
  for (const Vector3& eye : eyes) {
    // A camera at the eye looking at the quad, level.
    const Vector3 forward = glm::normalize(centre - eye);
    const Vector3 right = glm::normalize(glm::cross(Vector3(0, 1, 0), forward));
    const Vector3 up = glm::cross(forward, right);
    const std::array<Vector3, 4> c = quad.Corners(eye, up, right);
    // Every corner square to the line of sight: the face looks at the eye.
    for (const Vector3& p : c) EXPECT_NEAR(glm::dot(p - centre, forward), 0.0f, kEps);
    // Left to right and bottom to top as the camera sees them, a unit square.
    EXPECT_NEAR(glm::dot(c[3] - c[0], right), 1.0f, kEps);
    EXPECT_NEAR(glm::dot(c[1] - c[0], up), 1.0f, kEps);
    EXPECT_NEAR(glm::distance(c[0], c[2]), std::sqrt(2.0f), kEps);
  }
}

TEST_F(FacingQuadRendererTest, SizeAndScaleSetItsExtent) {
  quad.size = Vector2(2.0f, 0.5f);
  object.GetTransform().SetLocalScale(Vector3(3.0f, 2.0f, 1.0f));
  EXPECT_EQ(quad.WorldSize(), Vector2(6.0f, 1.0f));
  const std::array<Vector3, 4> c = quad.Corners(Vector3(1, 2, -10), Vector3(0, 1, 0), Vector3(1, 0, 0));
  EXPECT_NEAR(c[2].x - c[1].x, 6.0f, kEps);
  EXPECT_NEAR(c[1].y - c[0].y, 1.0f, kEps);
  // The bounds hold it however it turns.
  const Bounds b = quad.GetBounds();
  for (const Vector3& eye : {Vector3(1, 2, -10), Vector3(1, 20, 3), Vector3(-5, 2, 3)}) {
    for (const Vector3& p : quad.Corners(eye, Vector3(0, 1, 0), Vector3(1, 0, 0))) {
      EXPECT_TRUE(b.Contains(p)) << p.x << " " << p.y << " " << p.z;
    }
  }
}

TEST_F(FacingQuadRendererTest, StraightAboveOrOnTheCentreItStillHasASize) {
  // Looking straight down along the camera's up: its right axis keeps the quad square.
  const std::array<Vector3, 4> above = quad.Corners(Vector3(1, 12, 3), Vector3(0, 1, 0), Vector3(1, 0, 0));
  EXPECT_NEAR(glm::distance(above[0], above[2]), std::sqrt(2.0f), kEps);
  for (const Vector3& p : above) EXPECT_NEAR(p.y, 2.0f, kEps);
  const std::array<Vector3, 4> on = quad.Corners(Vector3(1, 2, 3), Vector3(0, 1, 0), Vector3(1, 0, 0));
  EXPECT_NEAR(glm::distance(on[0], on[2]), std::sqrt(2.0f), kEps);
}

}  // namespace
