/*
 * Builds a fresh World per test, puts cameras in it and checks how Camera turns between world
 * space, screen pixels and clip space, and how the static lookups choose cameras. A camera's
 * normalised rect and its target, the screen or a texture, give PixelRect, which the screen
 * mappings and rays are measured against. The screen resolution is static state shared by the
 * tests, so those that check pixel results set it before using the camera.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"

using namespace engine;

namespace {

// The viewport is in fractions of the target as x, y, width, height. On the 800 x 600 screen used
// here, Rect(0.5, 0, 0.5, 1) covers pixels 400 to 800 across, so its centre is (600, 300).
struct CameraCase {
  const char* name;
  bool orthographic;
  Rect viewport;
  Vector3 position;
  Vector3 euler;
};

class CameraMappingTest : public ::testing::TestWithParam<CameraCase> {
 protected:
  World world;
};

TEST_P(CameraMappingTest, WorldToScreenAndBackRoundTrips) {
  const CameraCase& c = GetParam();
  Screen::SetResolution(800, 600);
  SceneObject& o = world.CreateObject("Cam");
  o.GetTransform().SetPosition(c.position);
  o.GetTransform().SetRotation(Euler(c.euler));
  Camera& cam = o.AddComponent<Camera>();
  cam.orthographic = c.orthographic;
  cam.rect = c.viewport;
  // These points are in the camera's own space with z ahead of it. The object is never scaled, so
  // local z is also the distance along the forward in world units.
  for (const Vector3& local : {Vector3(0, 0, 10), Vector3(2, -1, 5), Vector3(-3, 2.5f, 40)}) {
    // This name hides the fixture's World until the end of the loop body.
    const Vector3 world = o.GetTransform().TransformPoint(local);
    const Vector3 screen = cam.WorldToScreenPoint(world);
    EXPECT_NEAR(screen.z, local.z, 1e-3f) << c.name;
    // Screen z carries the depth, which is what lets a pixel be turned back into one point rather
    // than a whole ray.
    const Vector3 back = cam.ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, world.x, 1e-3f) << c.name;
    EXPECT_NEAR(back.y, world.y, 1e-3f) << c.name;
    EXPECT_NEAR(back.z, world.z, 1e-3f) << c.name;
  }
  // The point straight ahead lands in the middle of the viewport.
  const Vector3 centre = cam.WorldToScreenPoint(o.GetTransform().TransformPoint(Vector3(0, 0, 7)));
  const Rect px = cam.PixelRect();
  EXPECT_NEAR(centre.x, px.Center().x, 1e-3f) << c.name;
  EXPECT_NEAR(centre.y, px.Center().y, 1e-3f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cameras, CameraMappingTest,
                         ::testing::Values(CameraCase{"perspective", false, Rect(0, 0, 1, 1), Vector3(0), Vector3(0)},
                                           CameraCase{"turned", false, Rect(0, 0, 1, 1), Vector3(3, 4, -5), Vector3(20, 135, 10)},
                                           CameraCase{"half viewport", false, Rect(0.5f, 0, 0.5f, 1), Vector3(1, 0, 0), Vector3(0, 30, 0)},
                                           CameraCase{"orthographic", true, Rect(0, 0.25f, 1, 0.5f), Vector3(0, 10, 0), Vector3(90, 0, 0)}),
                         [](const auto& info) {
                           // GoogleTest takes only letters, digits and underscores in these names,
                           // so "half viewport" becomes "half_viewport". The results must also be
                           // unique.
                           std::string n = info.param.name;
                           std::replace(n.begin(), n.end(), ' ', '_');
                           return n;
                         });

TEST(CameraTest, ARayThroughTheScreenCentrePointsAlongTheForward) {
  World world;
  Screen::SetResolution(1280, 720);
  SceneObject& o = world.CreateObject("Cam");
  o.GetTransform().SetPosition(Vector3(1, 2, 3));
  o.GetTransform().SetRotation(Euler(Vector3(-15, 60, 0)));
  Camera& cam = o.AddComponent<Camera>();
  cam.rect = Rect(0.25f, 0.25f, 0.5f, 0.5f);
  // The rect gives pixels 320 to 960 by 180 to 540, so the ray goes through (640, 360).
  const Ray ray = cam.ScreenPointToRay(cam.PixelRect().Center());
  const Vector3 f = o.GetTransform().Forward();
  EXPECT_NEAR(glm::dot(ray.Direction(), f), 1.0f, 1e-5f);
  // The ray starts at the camera's position, not on the near plane.
  EXPECT_NEAR(glm::length(ray.Origin() - o.GetTransform().Position()), 0.0f, 1e-5f);
  // Off-centre rays spread by the field of view: the top edge is half of it above the forward.
  const Ray top = cam.ScreenPointToRay(Vector2(cam.PixelRect().Center().x, cam.PixelRect().YMax()));
  // The field of view is the full vertical angle in degrees, and it spans the viewport rather than
  // the screen. The point (640, 540) is therefore half of it away, though it is not at the
  // screen's top.
  EXPECT_NEAR(glm::degrees(std::acos(glm::dot(top.Direction(), f))), cam.fieldOfView * 0.5f, 1e-3f);
}

TEST(CameraTest, ViewportPixelsFollowTheRectAndTheTarget) {
  World world;
  Screen::SetResolution(1000, 500);
  Camera& cam = world.CreateObject("Cam").AddComponent<Camera>();
  cam.rect = Rect(0.1f, 0.2f, 0.5f, 2.0f);  // runs off the top: clipped
  const Rect px = cam.PixelRect();
  // On 1000 x 500 the rect starts at (100, 100). Its height would be 1000 pixels, but only 500 -
  // 100 = 400 remain above the start.
  EXPECT_FLOAT_EQ(px.x, 100.0f);
  EXPECT_FLOAT_EQ(px.y, 100.0f);
  EXPECT_FLOAT_EQ(px.width, 500.0f);
  EXPECT_FLOAT_EQ(px.height, 400.0f);
  EXPECT_EQ(cam.PixelWidth(), 500);
  RenderTexture target(64, 32, 16);
  cam.SetTargetTexture(&target);
  cam.rect = Rect(0, 0, 1, 1);
  // With a target set, sizes come from its 64 x 32 pixels and no longer from the screen.
  EXPECT_EQ(cam.PixelWidth(), 64);
  EXPECT_FLOAT_EQ(cam.Aspect(), 2.0f);
  // The inverse of PixelRect: it rewrites the normalised rect from pixels of the current target,
  // here 16 / 64 = 0.25 and 16 / 32 = 0.5.
  cam.SetPixelRect(Rect(16, 8, 32, 16));
  EXPECT_FLOAT_EQ(cam.rect.x, 0.25f);
  EXPECT_FLOAT_EQ(cam.rect.height, 0.5f);
}

TEST(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
  World world;
  EXPECT_EQ(Camera::Main(), nullptr);
  world.CreateObject("Other").AddComponent<Camera>();
  SceneObject& m = world.CreateObject("Main");
  m.SetTag("MainCamera");
  Camera& main = m.AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), &main);
  main.SetEnabled(false);
  // "Other" is still enabled, but an untagged camera is no fallback.
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(CameraTest, TheProjectionPutsNearAndFarAtTheDepthLimits) {
  World world;
  Camera& cam = world.CreateObject("Cam").AddComponent<Camera>();
  cam.nearClipPlane = 0.5f;
  cam.farClipPlane = 100.0f;
  const Matrix4x4 vp = cam.ProjectionMatrix() * cam.WorldToCameraMatrix();
  // The camera stands unrotated at the origin, so world z is the distance ahead of it. Dividing by
  // w then gives depth from -1 at the near plane to 1 at the far one.
  const Vector4 nearPt = vp * Vector4(0, 0, 0.5f, 1);
  const Vector4 farPt = vp * Vector4(0, 0, 100.0f, 1);
  EXPECT_NEAR(nearPt.z / nearPt.w, -1.0f, 1e-4f);
  EXPECT_NEAR(farPt.z / farPt.w, 1.0f, 1e-4f);
  cam.cullingMask = 1u << 3;
  EXPECT_TRUE(cam.DrawsLayer(3));
  EXPECT_FALSE(cam.DrawsLayer(0));
  // Only bit 3 is set. A layer number as high as 40 must be answered with false as well.
  EXPECT_FALSE(cam.DrawsLayer(40));
}

}  // namespace

namespace {

TEST(CameraTest, AllCamerasComeByDepthAndOnlyWhileEnabled) {
  World world;
  Camera& a = world.CreateObject("A").AddComponent<Camera>();
  Camera& b = world.CreateObject("B").AddComponent<Camera>();
  Camera& c = world.CreateObject("C").AddComponent<Camera>();
  a.depth = 2.0f;
  b.depth = -1.0f;
  c.depth = 2.0f;
  // The list starts with a stale entry to show that AllCameras replaces the contents instead of
  // appending.
  std::vector<Camera*> out{&a};
  EXPECT_EQ(Camera::AllCameras(out), 3);
  // Lowest depth first. A and C tie at 2 and come in the order they were created.
  EXPECT_EQ(out, (std::vector<Camera*>{&b, &a, &c}));
  c.GetSceneObject().SetActive(false);
  // From here on b refers to a destroyed camera and must not be used.
  world.DestroyImmediate(b.GetSceneObject());
  EXPECT_EQ(Camera::AllCameras(out), 1);
  EXPECT_EQ(out[0], &a);
  c.GetSceneObject().SetActive(true);
  c.GetSceneObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), &c);
}

}  // namespace
