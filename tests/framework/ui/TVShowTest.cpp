// A camera's picture in a raw image: the render texture follows the image's size in pixels and
// lives only while the component is enabled.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/ui/RawImage.h"
#include "framework/ui/TVShow.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Daruvex::UI::TVShow;
using engine::Vector2;

// The fixture owns no TV of its own. Each test builds one, either through Tv or by hand when the
// order of setup is what it checks, and the TVs share the one camera.
class TVShowTest : public engine::ui::UiFixture {
 protected:
  TVShowTest() {
    tvCamera = &world.CreateObject("TV Camera").AddComponent<engine::Camera>();
    // The camera starts disabled, so a test that finds it enabled knows that the component
    // switched it on.
    tvCamera->SetEnabled(false);
  }
  // A TV on a raw image of `size` under `parent`.
  TVShow& Tv(engine::Transform& parent, Vector2 size, bool withCanvas = true) {
    engine::ui::RawImage& screen = MakeGraphic<engine::ui::RawImage>("Screen", parent, Vector2(0.0f), size);
    engine::SceneObject& o = screen.GetSceneObject();
    // The object is inactive while the component is added and its fields are filled, so TVShow
    // first becomes active with camera, image and canvas in place. Switching it back on below is
    // what starts it.
    o.SetActive(false);
    TVShow& tv = o.AddComponent<TVShow>();
    tv.tvCamera = tvCamera;
    tv.tvScreen = screen;
    // The search starts at the parent and goes up. With withCanvas false the field stays empty,
    // and the component has to find a canvas itself.
    if (withCanvas) tv.canvas = parent.GetSceneObject().GetComponentInParent<engine::ui::Canvas>();
    o.SetActive(true);
    return tv;
  }
  // A missing texture reads as 0 x 0, so a size check fails with a readable value instead of
  // following a null pointer.
  static Vector2 SizeOf(const TVShow& tv) {
    const engine::RenderTexture* t = tv.GetRenderTexture();
    return t != nullptr ? Vector2(static_cast<float>(t->Width()), static_cast<float>(t->Height())) : Vector2(0.0f);
  }

  engine::Camera* tvCamera = nullptr;
};

TEST_F(TVShowTest, TheTextureIsTheImageInPixelsAndTheCameraDrawsIntoIt) {
  engine::ui::Canvas& canvas = MakeCanvas();
  TVShow& tv = Tv(canvas.GetTransform(), Vector2(100.7f, 50.2f));
  ASSERT_NE(tv.GetRenderTexture(), nullptr);
  // Fractions are cut off, not rounded: 100.7 x 50.2 gives 100 x 50, where rounding would give 101
  // x 50.
  EXPECT_EQ(SizeOf(tv), Vector2(100.0f, 50.0f));
  EXPECT_EQ(tv.GetRenderTexture()->DepthBits(), 16);
  EXPECT_EQ(tv.GetRenderTexture()->Format(), engine::RenderTextureFormat::ARGB32);
  EXPECT_TRUE(tv.GetRenderTexture()->IsCreated());
  EXPECT_TRUE(tvCamera->Enabled());
  EXPECT_EQ(tvCamera->TargetTexture(), tv.GetRenderTexture());
  EXPECT_EQ(tv.tvScreen->GetTexture(), tv.GetRenderTexture());
}

TEST_F(TVShowTest, AStretchedImageUsesItsRectangleTimesTheScaleFactor) {
  engine::ui::Canvas& canvas = MakeCanvas();
  canvas.scaleFactor = 2.0f;
  canvas.UpdatePlacement();
  engine::ui::RectTransform& frame = MakeRect("Frame", canvas.GetTransform(), Vector2(0.0f), Vector2(300.0f, 200.0f));
  engine::ui::RawImage& screen = MakeGraphic<engine::ui::RawImage>("Screen", frame.GetTransform());
  screen.GetRectTransform().SetAnchors(Vector2(0.0f), Vector2(1.0f));
  // With anchors on the parent's corners and a size delta of 0, the image's size delta says
  // nothing about its size. The pixels have to come from the resolved rectangle: 300 x 200 times
  // the scale factor 2 is 600 x 400.
  screen.GetRectTransform().SetSizeDelta(Vector2(0.0f));
  TVShow& tv = screen.GetSceneObject().AddComponent<TVShow>();
  tv.tvScreen = screen;
  tv.tvCamera = tvCamera;
  world.Step();  // finds the canvas above it
  EXPECT_EQ(tv.canvas.Get(), &canvas);
  EXPECT_EQ(SizeOf(tv), Vector2(600.0f, 400.0f));
  // A new size makes a new texture.
  frame.SetSizeDelta(Vector2(100.0f, 50.0f));
  // No step is run in between: resizing the parent frame reaches the image through its anchors and
  // remakes the texture at once, 100 x 50 times 2.
  EXPECT_EQ(SizeOf(tv), Vector2(200.0f, 100.0f));
}

TEST_F(TVShowTest, AntiAliasingComesFromTheQualitySettings) {
  engine::ui::Canvas& canvas = MakeCanvas();
  // A setting of 0 means no anti-aliasing, which a texture expresses as 1 sample per pixel, so the
  // value can't be passed on as it is.
  for (const auto& [setting, samples] : {std::pair{4, 4}, std::pair{0, 1}}) {
    engine::QualitySettings::SetAntiAliasing(setting);
    TVShow& tv = Tv(canvas.GetTransform(), Vector2(64.0f));
    EXPECT_EQ(tv.GetRenderTexture()->AntiAliasing(), samples) << setting;
  }
}

TEST_F(TVShowTest, DisablingDropsTheTextureOnceAndEnablingMakesANewOne) {
  engine::ui::Canvas& canvas = MakeCanvas();
  TVShow& tv = Tv(canvas.GetTransform(), Vector2(64.0f));
  tv.SetEnabled(false);
  // The second call finds the component already disabled and the texture gone, and must change
  // nothing.
  tv.SetEnabled(false);
  EXPECT_EQ(tv.GetRenderTexture(), nullptr);
  EXPECT_FALSE(tvCamera->Enabled());
  EXPECT_EQ(tvCamera->TargetTexture(), nullptr);  // the handles read as none, not a dead texture
  EXPECT_EQ(tv.tvScreen->GetTexture(), nullptr);
  tv.SetEnabled(true);
  ASSERT_NE(tv.GetRenderTexture(), nullptr);
  EXPECT_EQ(tvCamera->TargetTexture(), tv.GetRenderTexture());
}

TEST_F(TVShowTest, WithoutACanvasNothingIsMadeUntilOneIsFoundAbove) {
  engine::SceneObject& loose = world.CreateObject("Loose");
  loose.AddComponent<engine::ui::RectTransform>();
  TVShow& tv = Tv(loose.GetTransform(), Vector2(80.0f, 60.0f), false);
  // The step gives the component a chance to search. No canvas lies above Loose, so there is still
  // no texture and the camera stays off.
  world.Step();
  EXPECT_EQ(tv.GetRenderTexture(), nullptr);
  EXPECT_FALSE(tvCamera->Enabled());
  engine::ui::Canvas& canvas = MakeCanvas();
  loose.GetTransform().SetParent(&canvas.GetTransform(), false);
  world.Step();
  EXPECT_EQ(SizeOf(tv), Vector2(80.0f, 60.0f));
  const engine::RenderTexture* made = tv.GetRenderTexture();
  world.Step();
  // Comparing the pointers shows that a further step keeps the same texture rather than making an
  // equal one each frame.
  EXPECT_EQ(tv.GetRenderTexture(), made);  // found once
}

TEST_F(TVShowTest, AnImageWithoutASizeGetsNoTextureAndNoCameraUntilItHasOne) {
  engine::ui::Canvas& canvas = MakeCanvas();
  TVShow& tv = Tv(canvas.GetTransform(), Vector2(0.0f, 0.0f));
  EXPECT_EQ(tv.GetRenderTexture(), nullptr);
  EXPECT_FALSE(tvCamera->Enabled());  // it would draw over the screen without a target
  // Giving the image a size is enough to create the texture and switch the camera on, with no step
  // and no second enabling.
  tv.tvScreen->GetRectTransform().SetSizeDelta(Vector2(32.0f, 24.0f));
  EXPECT_EQ(SizeOf(tv), Vector2(32.0f, 24.0f));
  EXPECT_TRUE(tvCamera->Enabled());
}

}  // namespace
