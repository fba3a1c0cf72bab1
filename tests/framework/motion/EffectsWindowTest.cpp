// The effects in a real window, read back from the framebuffer: a camera's picture written into
// the data directory is the drawn frame; afterimages of the walking humanoid rig's skinned body
// are left where it passed and fade away; pooled particle effects show, die out and show again
// from the same instance; a sword's ribbon trail shows over the arc its tip has swept and fades.
// Runs under xvfb-run (CTest); skips without a display.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <vector>

#include "SkinnedBody.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/DocumentBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/platform/AppServices.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PixelTexture.h"
#include "engine/render/PngCodec.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/ScreenCapture.h"
#include "engine/window/FrameCapture.h"
#include "engine/window/FrameDrawing.h"
#include "engine/window/GlTextureCache.h"
#include "engine/window/SceneRenderer.h"
#include "framework/motion/AnimatorProxy.h"
#include "framework/motion/CameraEffect.h"
#include "framework/motion/MotionTrace.h"
#include "framework/motion/MotionTypes.h"
#include "framework/motion/ParticleMgr.h"
#include "framework/motion/TrailMgr.h"
#include "tests/engine/window/TestWindow.h"
#include "tests/framework/motion/SwordSwing.h"

namespace Daruvex::test {
namespace {

using engine::Color32;
using engine::Vector3;

constexpr int kW = 320;
constexpr int kH = 240;

class EffectsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window = engine::OpenTestWindow(kW, kH, error);
    if (!window) GTEST_SKIP() << "no display: " << error;
    std::random_device rd;
    dataDir = std::filesystem::temp_directory_path() / ("vorlat-effects-" + std::to_string(rd()) + std::to_string(rd()));
    world.AddSystem<engine::AppServices>(world, dataDir);
    engine::Screen::SetResolution(kW, kH);
    textures = std::make_unique<engine::GlTextureCache>();
    scene = std::make_unique<engine::SceneRenderer>(*textures);
    engine::FrameDrawing::Install(world, {scene.get(), nullptr, nullptr});
    engine::SceneObject& c = world.CreateObject("Main Camera");
    c.SetTag("MainCamera");
    c.GetTransform().SetPosition(Vector3(0.0f, 1.0f, -4.0f));
    camera = &c.AddComponent<engine::Camera>();
    camera->clearColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
  }
  void TearDown() override {
    scene.reset();
    textures.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }

  // The frame the last step drew.
  static engine::CapturedFrame Frame() { return engine::FrameCapture::ReadFramebuffer(kW, kH); }
  // The pixel where `world` shows, read from the top-left corner as frames store rows.
  Color32 At(const engine::CapturedFrame& f, const Vector3& point) const {
    const Vector3 s = camera->WorldToScreenPoint(point);
    return At(f, static_cast<int>(s.x), kH - 1 - static_cast<int>(s.y));
  }
  static Color32 At(const engine::CapturedFrame& f, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * f.width + x) * 3;
    return Color32(f.rgb[i], f.rgb[i + 1], f.rgb[i + 2], 255);
  }
  static bool Dark(const Color32& c) { return c.r < 8 && c.g < 8 && c.b < 8; }

  engine::LogCapture log{true};
  engine::World world;
  std::unique_ptr<engine::GameWindow> window;
  std::unique_ptr<engine::GlTextureCache> textures;
  std::unique_ptr<engine::SceneRenderer> scene;
  std::filesystem::path dataDir;
  engine::Camera* camera = nullptr;
};

TEST_F(EffectsWindowTest, APictureIsTheDrawnFrameInTheDataDirectory) {
  engine::SceneObject& cube = engine::CreatePrimitiveObject(world, engine::PrimitiveType::CUBE, "Cube");
  cube.GetTransform().SetPosition(Vector3(0.0f, 1.0f, 0.0f));
  engine::Material* paint = cube.GetComponent<engine::MeshRenderer>()->GetMaterial();
  paint->shader = "Unlit";
  paint->color = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
  ASSERT_TRUE(Camera::CameraEffect::Instance()->TakePicture(camera, "shots/window"));
  world.Step();

  std::ifstream in(dataDir / "shots" / "window.png", std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::unique_ptr<engine::PixelTexture> picture = engine::DecodePng(bytes);
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->Width(), kW);
  ASSERT_EQ(picture->Height(), kH);
  EXPECT_EQ(picture->GetPixel32(kW / 2, kH / 2), Color32(255, 0, 0, 255));  // the cube
  EXPECT_EQ(picture->GetPixel32(3, 3), Color32(0, 0, 0, 255));              // the camera's clear colour
  // It is the frame itself, row for row.
  const engine::CapturedFrame frame = Frame();
  for (int y = 0; y < kH; y += 7) {
    for (int x = 0; x < kW; x += 7) {
      ASSERT_EQ(picture->GetPixel32(x, y), At(frame, x, kH - 1 - y)) << x << ", " << y;
    }
  }
}

TEST_F(EffectsWindowTest, AfterimagesOfTheWalkingRigFadeWhereItPassed) {
  engine::TypeRegistry types;
  engine::RegisterAnimationTypes(types);
  engine::RegisterRenderTypes(types);
  engine::RegisterPhysicsTypes(types);
  auto& library = world.AddSystem<engine::ContentLibrary>(world, VORLAT_SOURCE_DIR "/content", types);
  engine::SceneObject* rig = library.InstantiateTemplate("HumanoidRig");
  ASSERT_NE(rig, nullptr);
  auto* animator = rig->GetComponent<engine::Animator>();
  animator->SetBool("Moving", true);
  rig->GetTransform().SetPosition(Vector3(-2.0f, 0.0f, 0.0f));
  rig->GetTransform().SetForward(Vector3(1.0f, 0.0f, 0.0f));
  // A green skin over the rig's trunk and legs, posed by its animator.
  engine::Transform* bones[] = {animator->GetBoneTransform(engine::HumanBone::HIPS),
                                animator->GetBoneTransform(engine::HumanBone::CHEST),
                                animator->GetBoneTransform(engine::HumanBone::LEFT_LOWER_LEG),
                                animator->GetBoneTransform(engine::HumanBone::RIGHT_LOWER_LEG)};
  for (engine::Transform* b : bones) ASSERT_NE(b, nullptr);
  AddSkinnedBody(*rig, bones, 0.3f, engine::Color(0.0f, 1.0f, 0.0f, 1.0f));

  auto& trace = world.CreateObject("Trace").AddComponent<Effect::MotionTrace>();
  trace.target = rig;
  trace.sampleInterval = 0.2f;
  trace.sampleLife = 0.8f;
  trace.Play();
  // Walks right at 3 units a second for a second.
  for (int i = 0; i < 60; ++i) {
    rig->GetTransform().SetPosition(rig->GetTransform().Position() + Vector3(3.0f / 60.0f, 0.0f, 0.0f));
    world.Step();
  }
  trace.Stop();
  rig->GetTransform().SetPosition(Vector3(6.0f, 0.0f, 0.0f));  // out of the picture
  // Copies every 0.2 s, living 0.8 s: an older one stands further back along the walk than a
  // younger one; their hips boxes are drawn there, green and see-through, the older dimmer.
  ASSERT_GE(trace.Samples().size(), 4u);
  const auto hipsOf = [](const Effect::MotionTrace::MotionSample& s) {
    Vector3 sum(0.0f);
    for (int i = 0; i < 24; ++i) sum += s.ShownMesh()->Vertices()[static_cast<std::size_t>(i)];
    return s.slice->GetTransform().TransformPoint(sum / 24.0f);
  };
  const Vector3 oldHips = hipsOf(*trace.Samples()[1]);
  const Vector3 youngHips = hipsOf(*trace.Samples()[trace.Samples().size() - 2]);
  ASSERT_LT(oldHips.x, youngHips.x - 0.5f);
  world.Step();
  engine::CapturedFrame f = Frame();
  const Color32 old = At(f, oldHips);
  const Color32 young = At(f, youngHips);
  EXPECT_GT(old.g, 8);
  EXPECT_LT(old.r, 8);
  EXPECT_GT(young.g, old.g + 20);
  EXPECT_LT(young.g, 250);  // blended, not solid

  // Faded and gone once their life is over.
  world.StepFrames(60);
  EXPECT_TRUE(trace.Samples().empty());
  f = Frame();
  EXPECT_TRUE(Dark(At(f, oldHips)));
  EXPECT_TRUE(Dark(At(f, youngHips)));
}

TEST_F(EffectsWindowTest, PooledParticlesShowDieOutAndShowAgain) {
  engine::SceneObject& burst = world.CreateObject("Burst");
  auto& ps = burst.AddComponent<engine::ParticleSystem>();
  ps.loop = false;
  ps.duration = 0.1f;
  ps.emissionRate = 0.0f;
  ps.startLifetime = 0.5f;
  ps.startSpeed = 0.0f;
  ps.startSize = 0.6f;
  ps.startColor = engine::Color(1.0f, 1.0f, 0.2f, 1.0f);
  ps.bursts.resize(1);
  ps.bursts[0].count = 3;
  burst.SetActive(false);
  Effect::ParticleMgr mgr;
  mgr.Add(7, &burst, 2);
  const Vector3 at(0.0f, 1.0f, 0.0f);

  engine::SceneObject* first = mgr.Play(7, at, Vector3(0.0f, 1.0f, 0.0f));
  ASSERT_NE(first, nullptr);
  world.Step();
  mgr.OnUpdate();
  EXPECT_FALSE(Dark(At(Frame(), at)));
  for (int i = 0; i < 40; ++i) {
    world.Step();
    mgr.OnUpdate();
  }
  EXPECT_TRUE(Dark(At(Frame(), at)));
  EXPECT_EQ(mgr.PooledCount(7), 1);

  const int roots = world.ActiveScene().RootCount();
  EXPECT_EQ(mgr.Play(7, at, Vector3(0.0f, 1.0f, 0.0f)), first);
  EXPECT_EQ(world.ActiveScene().RootCount(), roots);
  world.Step();
  EXPECT_FALSE(Dark(At(Frame(), at)));
}

// Seen from the rig's right, across the plane of the swing: in the middle of the swing the ribbon's
// colour lies over the arc the tip has just swept, where the blade no longer is; after the
// ribbon's life none is left.
TEST_F(EffectsWindowTest, ASwordsRibbonShowsBehindTheSwingingBladeAndFades) {
  engine::TypeRegistry types;
  engine::RegisterAnimationTypes(types);
  engine::RegisterRenderTypes(types);
  engine::RegisterPhysicsTypes(types);
  RegisterMotionTypes(types);
  auto& library = world.AddSystem<engine::ContentLibrary>(world, VORLAT_SOURCE_DIR "/content", types);
  world.SetFrameDelta(1.0f / 64.0f);
  camera->GetTransform().SetPosition(Vector3(4.5f, 1.6f, 0.3f));
  camera->GetTransform().SetRotation(engine::Euler(Vector3(0.0f, -90.0f, 0.0f)));
  engine::DocumentBuilder builder(world, types, &library);
  engine::SceneObject* hero =
      builder.BuildTemplate(engine::Json::parse(Effect::test::HeroDocument("0")), "Hero.json", nullptr);
  ASSERT_NE(hero, nullptr);
  ASSERT_EQ(log.Count(engine::LogKind::ERROR), 0) << log.Entries()[0].text;

  auto isRibbon = [](const Color32& c) { return c.r > 150 && c.b > 150 && c.g < 110; };
  auto screenshot = [this] { return engine::ScreenCapture::Of(world).CaptureCamera(*camera); };
  auto ribbonPixels = [&](const engine::PixelTexture& shot) {
    int n = 0;
    for (int y = 0; y < shot.Height(); ++y) {
      for (int x = 0; x < shot.Width(); ++x) n += isRibbon(shot.GetPixel32(x, y)) ? 1 : 0;
    }
    return n;
  };
  // Whether the ribbon's colour shows within two pixels of where `point` is drawn.
  auto ribbonNear = [&](const engine::PixelTexture& shot, const Vector3& point) {
    const Vector3 s = camera->WorldToScreenPoint(point);
    for (int dy = -2; dy <= 2; ++dy) {
      for (int dx = -2; dx <= 2; ++dx) {
        const int x = static_cast<int>(s.x) + dx;
        const int y = static_cast<int>(s.y) + dy;
        if (x >= 0 && y >= 0 && x < shot.Width() && y < shot.Height() && isRibbon(shot.GetPixel32(x, y))) return true;
      }
    }
    return false;
  };

  world.StepFrames(8);
  std::unique_ptr<engine::PixelTexture> before = screenshot();
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(ribbonPixels(*before), 0);

  hero->GetComponent<Anim::AnimatorProxy>()->Play("Throw", 0.1f);
  const Effect::TrailData& trail = hero->GetComponent<Effect::TrailMgr>()->_trailConfigList[0];
  for (int i = 0; i < 80 && trail.SampleCount() < 60; ++i) world.Step();
  ASSERT_GE(trail.SampleCount(), 60);
  std::unique_ptr<engine::PixelTexture> mid = screenshot();
  EXPECT_GT(ribbonPixels(*mid), 400);
  // Half-way across the ribbon at its oldest sample, far from the blade by now.
  const Effect::SamplePointData& oldest = trail.SampleAt(trail.SampleCount() - 1);
  ASSERT_GT(engine::Distance(oldest.pos, trail.SampleAt(0).pos), 0.5f);
  EXPECT_TRUE(ribbonNear(*mid, oldest.pos - oldest.forward * (trail.trailWidth * 0.5f)));

  world.StepFrames(40);  // past the window and the samples' life
  ASSERT_EQ(trail.SampleCount(), 0);
  EXPECT_EQ(ribbonPixels(*screenshot()), 0);
}

}  // namespace
}  // namespace Daruvex::test
