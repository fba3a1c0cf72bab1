// Bullet time seen in a real window: the picture of the scope before the shot, of the decoy's view
// and of the ride on the bullet are three different pictures. Runs under xvfb-run (CTest); skips
// without a display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/window/FrameCapture.h"
#include "engine/window/FrameDrawing.h"
#include "engine/window/GlTextureCache.h"
#include "engine/window/SceneRenderer.h"
#include "tests/engine/window/TestWindow.h"
#include "tests/game/world/BulletTimeWorld.h"

namespace worldtest {
namespace {

using engine::Vector3;

// One size serves the window, the screen resolution and the framebuffer read, so any two captures
// hold the same number of pixels and can be compared index by index.
constexpr int kW = 320;
constexpr int kH = 240;

class BulletTimeWindowTest : public BulletTimeWorld {
 protected:
  // The range itself is built in the base constructor. Without a window the skip returns from here
  // at once, leaving textures and scene null; TearDown still runs then, and resetting a null
  // pointer does nothing.
  void SetUp() override {
    std::string error;
    window = engine::OpenTestWindow(kW, kH, error);
    if (!window) GTEST_SKIP() << "no display: " << error;
    engine::Screen::SetResolution(kW, kH);
    textures = std::make_unique<engine::GlTextureCache>();
    scene = std::make_unique<engine::SceneRenderer>(*textures);
    engine::FrameDrawing::Install(world, {scene.get(), nullptr, nullptr});
  }
  void TearDown() override {
    // The renderer was built on the texture cache, so it goes first. The window is left to the
    // fixture's destructor and outlives both.
    scene.reset();
    textures.reset();
  }

  // A plain-coloured shape of the range.
  void Shape(engine::PrimitiveType type, const Vector3& at, const Vector3& scale, const engine::Color& colour) {
    engine::SceneObject& o = engine::CreatePrimitiveObject(world, type, "Look");
    o.GetTransform().SetPosition(at);
    o.GetTransform().SetLocalScale(scale);
    engine::Material* paint = o.GetComponent<engine::MeshRenderer>()->GetMaterial();
    paint->shader = "Unlit";
    paint->color = colour;
  }

  // Pixels whose colour differs by more than a little in some channel.
  static int Differing(const engine::CapturedFrame& a, const engine::CapturedFrame& b) {
    // Takes three bytes per pixel and bounds the loop by the first frame alone, so the second must
    // be at least as large. A channel going from 100 to 124 does not count, 100 to 125 does, and
    // the break counts a pixel once however many channels differ.
    int n = 0;
    for (std::size_t i = 0; i + 2 < a.rgb.size(); i += 3) {
      for (std::size_t c = 0; c < 3; ++c) {
        if (std::abs(int{a.rgb[i + c]} - int{b.rgb[i + c]}) > 24) {
          ++n;
          break;
        }
      }
    }
    return n;
  }
  // Shows whatever the last step drew, so step the world before calling it.
  static engine::CapturedFrame Frame() { return engine::FrameCapture::ReadFramebuffer(kW, kH); }

  std::unique_ptr<engine::GameWindow> window;
  std::unique_ptr<engine::GlTextureCache> textures;
  std::unique_ptr<engine::SceneRenderer> scene;
};

TEST_F(BulletTimeWindowTest, TheShotIsShownFromTheDecoysViewThenFromTheBullet) {
  Shape(engine::PrimitiveType::PLANE, Vector3(0.0f, 0.0f, 100.0f), Vector3(4.0f, 1.0f, 30.0f),
        engine::Color(0.35f, 0.45f, 0.3f, 1.0f));
  // Same centre and size as the hit box MakeTarget(90) puts down range, which has the bullet fly
  // at something visible.
  Shape(engine::PrimitiveType::CUBE, Vector3(0.0f, 1.5f, 90.0f), Vector3(1.0f, 2.0f, 0.5f),
        engine::Color(0.8f, 0.1f, 0.1f, 1.0f));
  // The third-person model, in blue where the decoy's view looks.
  Shape(engine::PrimitiveType::CUBE, Vector3(2.0f, 1.0f, 0.0f), Vector3(0.6f, 2.0f, 0.4f),
        engine::Color(0.1f, 0.2f, 0.9f, 1.0f));
  bulletTime->_timeScaleCurveFakeBullet = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.01f);
  MakeTarget(90.0f);
  world.StepFrames(2);
  // The rated character exists only after MakeTarget.
  rated->rateOfShowBulletTimeOnHit = 100;
  const engine::CapturedFrame scope = Frame();

  player->Fire();
  // Checked with no step in between: bullet time must begin inside Fire itself.
  ASSERT_TRUE(bulletTime->InBulletTime()) << Errors();
  world.StepFrames(30);
  const engine::CapturedFrame decoy = Frame();
  // The camera object starts without a parent, so gaining one marks the start of the ride; the
  // wait gives up after 200 steps.
  int frames = 0;
  while (camera->GetTransform().Parent() == nullptr && frames++ < 200) world.Step();
  ASSERT_NE(camera->GetTransform().Parent(), nullptr) << "the camera never rode the bullet";
  world.StepFrames(10);
  const engine::CapturedFrame riding = Frame();

  // 320 * 240 / 50 = 1536 pixels, 2% of the picture. All three pairs are compared, since two views
  // could each differ from the scope's and still match each other.
  const int some = kW * kH / 50;
  EXPECT_GT(Differing(scope, decoy), some) << "the decoy's view looks like the scope's";
  EXPECT_GT(Differing(scope, riding), some) << "the ride looks like the scope's view";
  EXPECT_GT(Differing(decoy, riding), some) << "the ride looks like the decoy's view";
}

}  // namespace
}  // namespace worldtest
