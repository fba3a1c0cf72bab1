/*
 * Exercises the TransformTools calls that depend on the mouse or the main camera, on a 1280 x 720
 * screen with one box of side 2 at the origin. A test adds the tagged camera if it needs one,
 * writes a pixel position into the input state, then compares the tool's answer with the target or
 * with the camera's own WorldToScreenPoint. Without a tagged camera the answers are null or empty
 * optionals.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "framework/foundation/utilities/TransformTools.h"

namespace {

using Daruvex::Utilities::TransformTools;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

class TransformToolsPointer : public ::testing::Test {
 protected:
  TransformToolsPointer() {
    engine::Screen::SetResolution(1280, 720);
    target.GetTransform().SetPosition(Vector3(0, 0, 0));
    target.AddComponent<engine::BoxCollider>().SetSize(Vector3(2, 2, 2));
  }
  // Left to each test to call, so that the case without a camera can exist. The rotation stays at
  // its default, looking along +z, which puts the target at depth 0 - (-10) = 10.
  engine::Camera& MainCamera() {
    SceneObject& o = world.CreateObject("camera");
    o.SetTag("MainCamera");
    o.GetTransform().SetPosition(Vector3(0, 0, -10));
    return o.AddComponent<engine::Camera>();
  }
  void MouseAt(const Vector2& pixels) { input.State().SetMousePosition(pixels); }

  // Members are initialized in this order, so world must stay ahead of the references taken from
  // it. The constructor body runs after them and can use target.
  engine::World world;
  engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(world);
  engine::InputSystem& input = world.AddSystem<engine::InputSystem>();
  SceneObject& target = world.CreateObject("target");
  TransformTools& tools = *TransformTools::Instance();
};

TEST_F(TransformToolsPointer, NothingWithoutAMainCamera) {
  MouseAt(Vector2(640, 360));
  EXPECT_EQ(tools.GetPointerObject(engine::Layers::kAllLayers), nullptr);
  EXPECT_FALSE(tools.MoveToPointerPos(target.GetTransform()).has_value());
  EXPECT_FALSE(tools.GetGUIPoint(Vector3(0, 0, 0)).has_value());
  // A camera without the tag is not the main one.
  world.CreateObject("untagged").AddComponent<engine::Camera>();
  EXPECT_EQ(tools.GetPointerObject(engine::Layers::kAllLayers), nullptr);
}

TEST_F(TransformToolsPointer, PicksTheObjectUnderTheMouse) {
  MainCamera();
  MouseAt(Vector2(640, 360));
  EXPECT_EQ(tools.GetPointerObject(engine::Layers::kAllLayers), &target);
  target.SetLayer(4);
  EXPECT_EQ(tools.GetPointerObject(1u << 4), &target);
  // The mask has one bit per layer: layer 4 is bit value 16, and its complement holds every other
  // layer, so the same ray now misses.
  EXPECT_EQ(tools.GetPointerObject(~(1u << 4)), nullptr);
  MouseAt(Vector2(10, 10));
  EXPECT_EQ(tools.GetPointerObject(engine::Layers::kAllLayers), nullptr);
}

TEST_F(TransformToolsPointer, PointUnderTheMouseAtTheTargetsDepth) {
  engine::Camera& camera = MainCamera();
  MouseAt(Vector2(640, 360));
  const auto centre = tools.MoveToPointerPos(target.GetTransform());
  ASSERT_TRUE(centre.has_value());
  EXPECT_NEAR(centre->x, 0.0f, 1e-3f);
  EXPECT_NEAR(centre->y, 0.0f, 1e-3f);
  EXPECT_NEAR(centre->z, 0.0f, 1e-3f);

  // An off-centre pixel is checked by a round trip: projecting the returned point must give back
  // 900 and 100, with the target's depth of 10 as z.
  MouseAt(Vector2(900, 100));
  const auto moved = tools.MoveToPointerPos(target.GetTransform());
  ASSERT_TRUE(moved.has_value());
  const Vector3 back = camera.WorldToScreenPoint(*moved);
  EXPECT_NEAR(back.x, 900.0f, 1e-2f);
  EXPECT_NEAR(back.y, 100.0f, 1e-2f);
  EXPECT_NEAR(back.z, 10.0f, 1e-3f);
  EXPECT_EQ(target.GetTransform().Position(), Vector3(0, 0, 0));  // nothing is moved
}

TEST_F(TransformToolsPointer, GuiPointCountsYFromTheTop) {
  engine::Camera& camera = MainCamera();
  const Vector3 world(1, 2, 0);
  const Vector3 screen = camera.WorldToScreenPoint(world);
  const auto gui = tools.GetGUIPoint(world);
  ASSERT_TRUE(gui.has_value());
  EXPECT_FLOAT_EQ(gui->x, screen.x);
  EXPECT_FLOAT_EQ(gui->y, 720.0f - screen.y);
  EXPECT_FLOAT_EQ(gui->z, screen.z);
  EXPECT_LT(gui->y, 360.0f);  // above the centre on screen is nearer the top
}

}  // namespace
