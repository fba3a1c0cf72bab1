// The shipped test sequence drawn in a real window, as a player sees it: before the first line
// the dialog box is hidden; mid-cutscene the box shows the speaker's name and the line, and the
// next line replaces the words. Writes the mid-cutscene picture as cutscene-dialog.png in the
// working directory. Runs under xvfb-run (CTest); skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/AssetCache.h"
#include "engine/render/Display.h"
#include "engine/window/AtlasFont.h"
#include "engine/window/CanvasRenderer.h"
#include "engine/window/FrameCapture.h"
#include "engine/window/FrameDrawing.h"
#include "engine/window/GameWindow.h"
#include "engine/window/GlTextureCache.h"
#include "engine/window/PixelTextureLoader.h"
#include "engine/window/SceneRenderer.h"
#include "tests/engine/window/TestWindow.h"
#include "tests/game/flow/cutscene/CutsceneTestKit.h"

namespace {

constexpr int kW = 1280;
constexpr int kH = 720;

// A box of the picture in pixels from its top left corner.
struct Box {
  int x0, y0, x1, y1;
};
// Where the overlay's template puts the line's words and the speaker's name on a 1280 x 720 screen.
constexpr Box kWords{340, 590, 1140, 690};
constexpr Box kName{290, 550, 590, 590};

int BrightPixels(const engine::CapturedFrame& f, const Box& b) {
  int n = 0;
  for (int y = b.y0; y < b.y1; ++y) {
    for (int x = b.x0; x < b.x1; ++x) {
      const std::uint8_t* p = &f.rgb[(static_cast<std::size_t>(y) * f.width + x) * 3];
      if (p[0] > 180 && p[1] > 180 && p[2] > 180) ++n;
    }
  }
  return n;
}

int DifferentPixels(const engine::CapturedFrame& a, const engine::CapturedFrame& b, const Box& box) {
  int n = 0;
  for (int y = box.y0; y < box.y1; ++y) {
    for (int x = box.x0; x < box.x1; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * a.width + x) * 3;
      if (a.rgb[i] != b.rgb[i] || a.rgb[i + 1] != b.rgb[i + 1] || a.rgb[i + 2] != b.rgb[i + 2]) ++n;
    }
  }
  return n;
}

class CutsceneWindow : public cutscenetest::CutsceneWorld {
 protected:
  ~CutsceneWindow() override { world.reset(); }

  void BeforeFirstScene(engine::World& w) override {
    engine::Screen::SetResolution(kW, kH);
    engine::RegisterPixelTextureLoader(engine::AssetCache::Of(w));
    font = engine::AtlasFont::LoadRegular();
    bold = engine::AtlasFont::LoadBold();
    textures = std::make_unique<engine::GlTextureCache>();
    canvas = std::make_unique<engine::CanvasRenderer>(font.get(), *textures, bold.get());
    scene = std::make_unique<engine::SceneRenderer>(*textures);
    engine::FrameDrawing::Install(w, {scene.get(), canvas.get(), nullptr});
  }

  engine::CapturedFrame FrameAt(float t) {
    while (Now() < t - 1e-4f) {
      window->PumpEvents();
      world->Step();
    }
    return engine::FrameCapture::ReadFramebuffer(kW, kH);
  }

  std::unique_ptr<engine::GameWindow> window;
  std::unique_ptr<engine::AtlasFont> font;
  std::unique_ptr<engine::AtlasFont> bold;
  std::unique_ptr<engine::GlTextureCache> textures;
  std::unique_ptr<engine::CanvasRenderer> canvas;
  std::unique_ptr<engine::SceneRenderer> scene;
};

TEST_F(CutsceneWindow, MidCutsceneTheDialogBoxShowsTheSpeakerAndTheLine) {
  std::string error;
  window = engine::OpenTestWindow(kW, kH, error);
  if (!window) GTEST_SKIP() << "no display: " << error;
  EnterCutsceneStage();
  // The stage was loaded straight, past the front end: its first screen goes as the flow's would.
  ViewOf(UIType::VIEW_SPLASH)->Close();
  cgCamera->clearColor = engine::Color(0.1f, 0.14f, 0.22f, 1.0f);
  director->sequence = "CutsceneClipTest";
  director->Play();
  const float start = Now();

  const engine::CapturedFrame before = FrameAt(start + 0.3f);
  const engine::CapturedFrame first = FrameAt(start + 2.0f);
  EXPECT_TRUE(engine::FrameCapture::WritePng("cutscene-dialog.png", first));
  const engine::CapturedFrame second = FrameAt(start + 3.5f);
  ASSERT_EQ(first.width, kW);

  EXPECT_LT(BrightPixels(before, kWords), 10);
  EXPECT_LT(BrightPixels(before, kName), 10);
  EXPECT_GT(BrightPixels(first, kWords), 400) << "the line's words";
  EXPECT_GT(BrightPixels(first, kName), 60) << "the speaker's name";
  EXPECT_GT(BrightPixels(second, kWords), 300);
  EXPECT_GT(DifferentPixels(first, second, kWords), 300) << "the next line replaces the words";
}

}  // namespace
