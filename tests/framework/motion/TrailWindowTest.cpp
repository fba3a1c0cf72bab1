// The sword's ribbon drawn in a real window, seen from the side of the swing: a screenshot in
// the middle of the swing shows the ribbon's colour over the arc the tip has just swept, where
// the blade no longer is; one taken after the ribbon's life shows none. Runs under xvfb-run
// (CTest); skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/AnimationTypes.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/DocumentBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/PixelTexture.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/ScreenCapture.h"
#include "engine/window/FrameDrawing.h"
#include "engine/window/GlTextureCache.h"
#include "engine/window/SceneRenderer.h"
#include "framework/motion/AnimatorProxy.h"
#include "framework/motion/MotionTypes.h"
#include "framework/motion/TrailMgr.h"
#include "tests/engine/window/TestWindow.h"
#include "tests/framework/motion/SwordSwing.h"

namespace Daruvex::Effect::test {
namespace {

using engine::Color32;
using engine::Vector3;

constexpr int kW = 320;
constexpr int kH = 240;

class TrailWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window = engine::OpenTestWindow(kW, kH, error);
    if (!window) GTEST_SKIP() << "no display: " << error;
    engine::RegisterAnimationTypes(types);
    engine::RegisterRenderTypes(types);
    engine::RegisterPhysicsTypes(types);
    RegisterMotionTypes(types);
    library = &world.AddSystem<engine::ContentLibrary>(world, VORLAT_SOURCE_DIR "/content", types);
    world.SetFrameDelta(1.0f / 64.0f);
    engine::Screen::SetResolution(kW, kH);
    textures = std::make_unique<engine::GlTextureCache>();
    scene = std::make_unique<engine::SceneRenderer>(*textures);
    engine::FrameDrawing::Install(world, {scene.get(), nullptr, nullptr});
    // On the rig's right, looking at it across the plane of the swing.
    engine::SceneObject& c = world.CreateObject("Main Camera");
    c.SetTag("MainCamera");
    c.GetTransform().SetPosition(Vector3(4.5f, 1.6f, 0.3f));
    c.GetTransform().SetRotation(engine::Euler(Vector3(0.0f, -90.0f, 0.0f)));
    camera = &c.AddComponent<engine::Camera>();
    camera->clearColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
  }
  void TearDown() override {
    scene.reset();
    textures.reset();
  }

  // The picture the camera shows now, as a screenshot takes it.
  std::unique_ptr<engine::PixelTexture> Screenshot() {
    return engine::ScreenCapture::Of(world).CaptureCamera(*camera);
  }
  static bool IsRibbon(const Color32& c) { return c.r > 150 && c.b > 150 && c.g < 110; }
  static int RibbonPixels(const engine::PixelTexture& shot) {
    int n = 0;
    for (int y = 0; y < shot.Height(); ++y) {
      for (int x = 0; x < shot.Width(); ++x) n += IsRibbon(shot.GetPixel32(x, y)) ? 1 : 0;
    }
    return n;
  }
  // Whether the ribbon's colour shows within two pixels of where `point` is drawn.
  bool RibbonNear(const engine::PixelTexture& shot, const Vector3& point) const {
    const Vector3 s = camera->WorldToScreenPoint(point);
    for (int dy = -2; dy <= 2; ++dy) {
      for (int dx = -2; dx <= 2; ++dx) {
        const int x = static_cast<int>(s.x) + dx;
        const int y = static_cast<int>(s.y) + dy;
        if (x >= 0 && y >= 0 && x < shot.Width() && y < shot.Height() && IsRibbon(shot.GetPixel32(x, y))) return true;
      }
    }
    return false;
  }

  engine::LogCapture log{true};
  engine::TypeRegistry types;
  engine::World world;
  engine::ContentLibrary* library = nullptr;
  std::unique_ptr<engine::GameWindow> window;
  std::unique_ptr<engine::GlTextureCache> textures;
  std::unique_ptr<engine::SceneRenderer> scene;
  engine::Camera* camera = nullptr;
};

TEST_F(TrailWindowTest, TheRibbonShowsBehindTheSwingingBladeAndFades) {
  engine::DocumentBuilder builder(world, types, library);
  engine::SceneObject* hero = builder.BuildTemplate(engine::Json::parse(HeroDocument("0")), "Hero.json", nullptr);
  ASSERT_NE(hero, nullptr);
  ASSERT_EQ(log.Count(engine::LogKind::ERROR), 0) << log.Entries()[0].text;
  world.StepFrames(8);
  std::unique_ptr<engine::PixelTexture> before = Screenshot();
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(RibbonPixels(*before), 0);

  hero->GetComponent<Anim::AnimatorProxy>()->Play("Throw", 0.1f);
  const TrailData& trail = hero->GetComponent<TrailMgr>()->_trailConfigList[0];
  for (int i = 0; i < 80 && trail.SampleCount() < 60; ++i) world.Step();
  ASSERT_GE(trail.SampleCount(), 60);
  std::unique_ptr<engine::PixelTexture> mid = Screenshot();
  EXPECT_GT(RibbonPixels(*mid), 400);
  // Along the swept arc: half-way across the ribbon at its oldest sample, far from the blade now.
  const SamplePointData& oldest = trail.SampleAt(trail.SampleCount() - 1);
  const Vector3 across = oldest.pos - oldest.forward * (trail.trailWidth * 0.5f);
  ASSERT_GT(engine::Distance(oldest.pos, trail.SampleAt(0).pos), 0.5f);
  EXPECT_TRUE(RibbonNear(*mid, across));

  world.StepFrames(40);  // past the window and the samples' life
  ASSERT_EQ(trail.SampleCount(), 0);
  EXPECT_EQ(RibbonPixels(*Screenshot()), 0);
}

}  // namespace
}  // namespace Daruvex::Effect::test
