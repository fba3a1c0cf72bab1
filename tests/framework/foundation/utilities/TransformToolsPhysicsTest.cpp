/*
 * Checks the TransformTools functions that need colliders: moving a character only where there is
 * ground, testing for ground on a named layer, and finding the closest point on a collider. Each
 * test places its own colliders in a fresh world and compares with positions worked out by hand.
 * The walkers are 2 high with their position at the middle, so one standing on a floor whose top
 * is y = 0 has y near 1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "framework/foundation/utilities/TransformTools.h"

namespace {

using Daruvex::Utilities::TransformTools;
using engine::SceneObject;
using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tol, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tol) << what;
  EXPECT_NEAR(actual.y, expected.y, tol) << what;
  EXPECT_NEAR(actual.z, expected.z, tol) << what;
}

class TransformToolsPhysics : public ::testing::Test {
 protected:
  TransformToolsPhysics() {
    world.SetFrameDelta(0.05f);
    world.Step();  // a frame delta for the moves below
  }

  // The world owns the object; the reference holds until the object is destroyed.
  SceneObject& Place(const char* name, const Vector3& position) {
    SceneObject& o = world.CreateObject(name);
    o.GetTransform().SetPosition(position);
    return o;
  }
  engine::BoxCollider& Box(const char* name, const Vector3& position, const Vector3& size) {
    auto& b = Place(name, position).AddComponent<engine::BoxCollider>();
    b.SetSize(size);
    return b;
  }
  // A 1 x 2 capsule whose bottom is 1 below its object's position.
  engine::CharacterController& Walker(const Vector3& position) {
    auto& cc = Place("walker", position).AddComponent<engine::CharacterController>();
    cc.radius = 0.5f;
    cc.height = 2.0f;
    return cc;
  }

  engine::World world;
  engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(world);
  TransformTools& tools = *TransformTools::Instance();
};

TEST_F(TransformToolsPhysics, MoveOnGroundKeepsStepsOnOrNearGround) {
  Box("floor", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
  Box("wall", Vector3(3, 2, 0), Vector3(1, 4, 10));  // its face at x = 2.5
  // Heights are those of the capsule's middle: 1.02 puts its bottom 0.02 above the floor, 2.5 puts
  // it 1.5 above, which still counts as near, and 11 puts it 10 above, which does not. At x = 1.9
  // its side is at 2.4, 0.1 short of the wall.
  const struct {
    const char* name;
    Vector3 start;
    Vector3 velocity;
    bool allowSide;
    bool kept;
  } cases[] = {
      {"walking on the floor", {-5, 1.02f, 0}, {0.1f, 0, 0}, false, true},
      {"just above the floor", {-5, 2.5f, 0}, {0.1f, 0, 0}, false, true},
      {"high above the floor", {-5, 11, 0}, {0.1f, 0, 0}, false, false},
      {"into the wall", {1.9f, 1.02f, 0}, {0.3f, 0, 0}, false, false},
      {"into the wall, allowed", {1.9f, 1.02f, 0}, {0.3f, 0, 0}, true, true},
  };
  for (const auto& c : cases) {
    engine::CharacterController& cc = Walker(c.start);
    engine::Transform& t = cc.GetTransform();
    const bool kept = tools.MoveOnGround(t, cc, c.velocity, c.allowSide);
    EXPECT_EQ(kept, c.kept) << c.name;
    if (kept) {
      EXPECT_GT(t.Position().x, c.start.x) << c.name;
    } else {
      // A refused step must leave the start position exactly, hence no tolerance.
      EXPECT_EQ(t.Position(), c.start) << c.name;
    }
    // Removed at once, because several cases start on the same spot and a leftover capsule would
    // stand in the way of the next.
    world.DestroyImmediate(cc.GetSceneObject());
  }
}

TEST_F(TransformToolsPhysics, MoveOnGroundBySimpleMoveReportsGrounded) {
  Box("floor", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
  engine::CharacterController& low = Walker(Vector3(0, 1.01f, 0));
  bool grounded = false;
  // The walker starts 0.01 above the floor and may need some frames to settle, so it gets up to
  // ten, each with its own world step.
  for (int i = 0; i < 10 && !grounded; ++i) {
    world.Step();
    grounded = tools.MoveOnGround(low, Vector3(1, 0, 0));
  }
  EXPECT_TRUE(grounded);
  // Still over the floor, which reaches x = 20, but with its bottom 19 above it.
  engine::CharacterController& high = Walker(Vector3(10, 20, 0));
  world.Step();
  EXPECT_FALSE(tools.MoveOnGround(high, Vector3(1, 0, 0)));
}

TEST_F(TransformToolsPhysics, GroundTestLooksAtTheNamedLayerOnly) {
  const int groundLayer = 9;
  ASSERT_TRUE(engine::Layers::SetName(groundLayer, "ToolsGround"));
  engine::BoxCollider& floor = Box("floor", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
  floor.GetSceneObject().SetLayer(groundLayer);
  // The ray starts 1 above the point and reaches 5 down. From y = 3.5 it starts at 4.5 and meets
  // the floor's top at 0; from 4.5 it starts at 5.5 and ends at 0.5, too high.
  EXPECT_TRUE(tools.IsGroundThere(Vector3(0, 0.2f, 0), "ToolsGround"));
  EXPECT_TRUE(tools.IsGroundThere(Vector3(0, 3.5f, 0), "ToolsGround"));   // 4.5 below the ray's start
  EXPECT_FALSE(tools.IsGroundThere(Vector3(0, 4.5f, 0), "ToolsGround"));  // beyond its 5 units
  EXPECT_FALSE(tools.IsGroundThere(Vector3(20, 0.2f, 0), "ToolsGround"));
  EXPECT_FALSE(tools.IsGroundThere(Vector3(0, 0.2f, 0), "Default"));
  // A name that no layer has finds nothing, even directly above a floor.
  EXPECT_FALSE(tools.IsGroundThere(Vector3(0, 0.2f, 0), "NoSuchLayer"));
}

TEST_F(TransformToolsPhysics, ClosestPointsOnColliders) {
  // A 2-unit box turned 45 degrees about y: the oriented answer differs from its bounds' answer.
  engine::BoxCollider& turned = Box("turned", Vector3(0, 0, 0), Vector3(2, 2, 2));
  turned.GetTransform().SetRotation(engine::Euler(0, 45, 0));
  // The point lies straight out from a face of the turned box, 1 from its centre, so the answer is
  // (cos 45, 0, sin 45). The world bounds reach 1.414 on x and z, and would answer with their
  // corner.
  ExpectNear(tools.ClosestPoint(turned, Vector3(3, 0, 3)), Vector3(0.70710678f, 0, 0.70710678f), 1e-4f, "turned box");
  EXPECT_NEAR(turned.WorldBounds().ClosestPoint(Vector3(3, 0, 3)).x, 1.41421f, 1e-3f);

  // Centre offset and scale count in the box's own space.
  engine::BoxCollider& offset = Box("offset", Vector3(0, 10, 0), Vector3(1, 1, 1));
  offset.SetCenter(Vector3(1, 0, 0));
  offset.GetTransform().SetRotation(engine::Euler(0, 90, 0));  // own +x is world -z
  offset.GetTransform().SetLocalScale(Vector3(2, 1, 1));
  // Along its own x the box spans 0.5 to 1.5, which the scale doubles to 1 to 3. The turn lays
  // that on world z from -1 to -3, so the far face is at -3.
  ExpectNear(tools.ClosestPoint(offset, Vector3(0, 10, -10)), Vector3(0, 10, -3), 1e-4f, "offset box");

  engine::BoxCollider& plain = Box("plain", Vector3(0, -20, 0), Vector3(2, 2, 2));
  // Only x is clamped: -19.8 already lies within the box's y range of -21 to -19. A point inside
  // comes back unchanged, as the next two checks show.
  ExpectNear(tools.ClosestPoint(plain, Vector3(5, -19.8f, 0)), Vector3(1, -19.8f, 0), 1e-5f, "plain box");
  ExpectNear(tools.ClosestPoint(plain, Vector3(0.5f, -20, 0)), Vector3(0.5f, -20, 0), 1e-5f, "inside plain box");
  ExpectNear(tools.ClosestPoint(turned, Vector3(0.2f, 0.1f, 0)), Vector3(0.2f, 0.1f, 0), 1e-5f, "inside turned box");

  SceneObject& ball = Place("ball", Vector3(30, 0, 0));
  ball.GetTransform().SetLocalScale(Vector3(2, 2, 2));
  auto& sphere = ball.AddComponent<engine::SphereCollider>();
  sphere.SetRadius(0.5f);
  // The scale of 2 makes the radius 1, so the surface towards the point is at 30 + 1.
  ExpectNear(tools.ClosestPoint(sphere, Vector3(40, 0, 0)), Vector3(31, 0, 0), 1e-5f, "sphere");

  auto& capsule = Place("capsule", Vector3(0, 0, 30)).AddComponent<engine::CapsuleCollider>();
  capsule.SetRadius(0.5f);
  capsule.SetHeight(2.0f);
  // The expected point is the corner of the capsule's bounds, which its rounded end does not
  // reach: capsules are answered by bounds, not by their surface.
  ExpectNear(tools.ClosestPoint(capsule, Vector3(3, 3, 30)), Vector3(0.5f, 1, 30), 1e-4f, "capsule bounds");

  auto cube = std::make_shared<engine::TriangleList>();
  // A unit cube around the origin, with two triangles for each of its six faces.
  cube->vertices = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f},
                    {-0.5f, -0.5f, 0.5f},  {0.5f, -0.5f, 0.5f},  {0.5f, 0.5f, 0.5f},  {-0.5f, 0.5f, 0.5f}};
  cube->indices = {0, 3, 2, 0, 2, 1, 4, 5, 6, 4, 6, 7, 0, 4, 7, 0, 7, 3,
                   1, 2, 6, 1, 6, 5, 0, 1, 5, 0, 5, 4, 3, 7, 6, 3, 6, 2};
  auto& mesh = Place("mesh", Vector3(0, 0, -30)).AddComponent<engine::MeshCollider>();
  mesh.SetMesh(cube);
  // Half a unit from the centre at z = -30, on the side facing the point.
  ExpectNear(tools.ClosestPoint(mesh, Vector3(0, 0, -40)), Vector3(0, 0, -30.5f), 1e-4f, "mesh bounds");
}

}  // namespace
