// What the window draws, read back from its framebuffer: canvas graphics with their textures
// and clipped by a mask, text from the atlas, a lit cube from its camera, and an
// immediate-mode button through Dear ImGui; mouse positions in screen pixels. Runs under
// xvfb-run (CTest); skips without a display.
#include <gtest/gtest.h>

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <memory>
#include <string>

#include "TestWindow.h"

#include "engine/core/World.h"
#include "engine/gui/GuiSystem.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PixelTexture.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSetup.h"
#include "engine/window/AtlasFont.h"
#include "engine/window/CanvasRenderer.h"
#include "engine/window/FrameCapture.h"
#include "engine/window/GameWindow.h"
#include "engine/window/GlTextureCache.h"
#include "engine/window/ImGuiBackend.h"
#include "engine/window/ImGuiLayer.h"
#include "engine/window/SceneRenderer.h"
#include "engine/window/SdlInputBackend.h"

namespace {

constexpr int kW = 320;
constexpr int kH = 240;

class WindowDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window = engine::OpenTestWindow(kW, kH, error);
    if (!window) GTEST_SKIP() << "no display: " << error;
    ASSERT_EQ(window->Width(), kW);
    ASSERT_EQ(window->Height(), kH);
    engine::ui::InstallUi(world);
    engine::Screen::SetResolution(kW, kH);
    textures = std::make_unique<engine::GlTextureCache>();
  }
  void TearDown() override {
    textures.reset();
  }
  void Clear() { engine::ClearTestFrame(kW, kH); }
  // The immediate-mode GUI's second frame (the first sets ImGui up).
  engine::CapturedFrame GuiFrame(engine::ImGuiLayer& layer) {
    for (int i = 0; i < 2; ++i) {
      window->PumpEvents();
      layer.BeginFrame();
      world.Step();
      Clear();
      layer.Render();
    }
    return engine::FrameCapture::ReadFramebuffer(kW, kH);
  }
  // The pixel at (x, y) from the top-left corner.
  engine::Color32 At(const engine::CapturedFrame& f, int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * f.width + x) * 3;
    return engine::Color32(f.rgb[i], f.rgb[i + 1], f.rgb[i + 2], 255);
  }
  engine::ui::RectTransform& Element(const char* name, engine::Transform& parent, engine::Vector2 pos,
                                     engine::Vector2 size) {
    engine::SceneObject& o = world.CreateObject(name, parent);
    auto& r = o.AddComponent<engine::ui::RectTransform>();
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(pos);
    return r;
  }

  engine::World world;
  std::unique_ptr<engine::GameWindow> window;
  std::unique_ptr<engine::GlTextureCache> textures;
};

TEST_F(WindowDrawingTest, CanvasDrawsTexturesClippedByMasksAndText) {
  auto font = engine::AtlasFont::Load(engine::AtlasFont::kDefaultFile);
  engine::CanvasRenderer canvas(font.get(), *textures);
  engine::SceneObject& root = world.CreateObject("Canvas");
  root.AddComponent<engine::ui::Canvas>().UpdatePlacement();
  // The left half masks; the red picture under it covers the whole screen.
  engine::ui::RectTransform& panel = Element("Panel", root.GetTransform(), {-80.0f, 0.0f}, {160.0f, 240.0f});
  panel.GetSceneObject().AddComponent<engine::ui::Image>();
  panel.GetSceneObject().AddComponent<engine::ui::Mask>().showMaskGraphic = false;
  engine::PixelTexture red(2, 2);
  red.Fill(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  red.Apply();
  engine::ui::RectTransform& picture = Element("Picture", panel.GetTransform(), {80.0f, 0.0f}, {320.0f, 240.0f});
  picture.GetSceneObject().AddComponent<engine::ui::RawImage>().SetTexture(&red);
  // After the masked part, outside it: a white block of text on the right.
  engine::ui::RectTransform& label = Element("Label", root.GetTransform(), {100.0f, 0.0f}, {100.0f, 60.0f});
  auto& text = label.GetSceneObject().AddComponent<engine::ui::Text>();
  text.SetFontSize(48);
  text.SetText("HH");

  world.Step();
  Clear();
  canvas.Draw(world, kW, kH);
  const engine::CapturedFrame f = engine::FrameCapture::ReadFramebuffer(kW, kH);
  EXPECT_EQ(At(f, 80, 120), engine::Color32(255, 0, 0, 255));    // inside the mask
  EXPECT_EQ(At(f, 10, 10), engine::Color32(255, 0, 0, 255));
  EXPECT_EQ(At(f, 170, 200), engine::Color32(0, 0, 0, 255));    // clipped away
  EXPECT_EQ(text.GetFont(), font.get());  // texts get the atlas font's metrics
  int lit = 0;
  for (int y = 90; y < 150; ++y) {
    for (int x = 210; x < 310; ++x) lit += At(f, x, y).r > 200 ? 1 : 0;
  }
  EXPECT_GT(lit, 100);
  EXPECT_LT(lit, 100 * 60 - 100);  // glyph shapes, not a filled block
}

TEST_F(WindowDrawingTest, SceneDrawsALitCubeInItsCamerasClearColour) {
  engine::SceneRenderer scene(*textures);
  auto& camera = world.CreateObject("Camera").AddComponent<engine::Camera>();
  camera.clearColor = engine::Color(0.0f, 0.0f, 1.0f, 1.0f);
  engine::SceneObject& cube = world.CreateObject("Cube");
  cube.GetTransform().SetPosition(engine::Vector3(0.0f, 0.0f, 4.0f));
  cube.AddComponent<engine::MeshFilter>().SetSharedMesh(engine::CreatePrimitiveMesh(engine::PrimitiveType::CUBE));
  cube.AddComponent<engine::MeshRenderer>();
  world.Step();
  Clear();
  scene.Draw(world, kW, kH);
  const engine::CapturedFrame f = engine::FrameCapture::ReadFramebuffer(kW, kH);
  EXPECT_EQ(At(f, 2, 2), engine::Color32(0, 0, 255, 255));
  const engine::Color32 centre = At(f, kW / 2, kH / 2);
  EXPECT_GT(centre.r, 40);  // the cube's face toward the camera, lit by ambient at least
  EXPECT_EQ(centre.r, centre.g);
  (void)camera;
}

TEST_F(WindowDrawingTest, ACameraDrawsIntoItsTargetTextureWhichACanvasShows) {
  engine::SceneRenderer scene(*textures);
  engine::CanvasRenderer canvas(nullptr, *textures);
  engine::RenderTexture target(64, 64, 24);
  auto& camera = world.CreateObject("Scope Camera").AddComponent<engine::Camera>();
  camera.clearColor = engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
  camera.SetTargetTexture(&target);
  engine::SceneObject& root = world.CreateObject("Canvas");
  root.AddComponent<engine::ui::Canvas>().UpdatePlacement();
  Element("Scope", root.GetTransform(), {0.0f, 0.0f}, {100.0f, 100.0f})
      .GetSceneObject()
      .AddComponent<engine::ui::RawImage>()
      .SetTexture(&target);
  world.Step();
  Clear();
  scene.Draw(world, kW, kH);
  canvas.Draw(world, kW, kH);
  const engine::CapturedFrame f = engine::FrameCapture::ReadFramebuffer(kW, kH);
  EXPECT_EQ(At(f, kW / 2, kH / 2), engine::Color32(0, 255, 0, 255));
  EXPECT_EQ(At(f, 5, 5), engine::Color32(0, 0, 0, 255));  // no camera draws to the screen
}

TEST_F(WindowDrawingTest, MousePositionsCountFromTheBottomLeftPixel) {
  engine::SdlInputBackend backend(window->Handle());
  engine::InputState state;
  state.BeginFrame();
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 10;
  e.motion.y = 20;
  backend.Queue(e);
  backend.Update(state, world);
  EXPECT_EQ(state.MousePosition(), engine::Vector2(10.0f, static_cast<float>(kH - 1 - 20)));
}

class GuiButton : public engine::Component {
 public:
  void OnGui() override { pressed = engine::ImmediateGui::Button(engine::Rect(10.0f, 10.0f, 120.0f, 60.0f), "Go"); }
  bool pressed = false;
};

TEST_F(WindowDrawingTest, ImmediateGuiButtonsDrawThroughDearImGui) {
  engine::ImGuiLayer layer(*window);
  engine::GuiSystem::Of(world).SetBackend(
      std::make_unique<engine::ImGuiBackend>([this](const engine::Texture* t) { return textures->TextureOf(t); }));
  world.CreateObject("Gui").AddComponent<GuiButton>();
  const engine::CapturedFrame f = GuiFrame(layer);
  EXPECT_NE(At(f, 70, 40), engine::Color32(0, 0, 0, 255));  // the button, top-left origin
  EXPECT_EQ(At(f, 250, 200), engine::Color32(0, 0, 0, 255));
  engine::GuiSystem::Of(world).SetBackend(nullptr);
}

// Lit pixels (red above 128) in a box.
int LitIn(const engine::CapturedFrame& f, int x0, int y0, int x1, int y1) {
  int lit = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) lit += f.rgb[(static_cast<std::size_t>(y) * f.width + x) * 3] > 128 ? 1 : 0;
  }
  return lit;
}

TEST_F(WindowDrawingTest, CanvasTextDrawsWideCharactersAndBoldFromTheBoldFace) {
  auto font = engine::AtlasFont::LoadRegular();
  auto bold = engine::AtlasFont::LoadBold();
  if (!font || !bold || !font->HasGlyph(U'\u7C73')) GTEST_SKIP() << "fonts missing: run scripts/install-deps";
  engine::CanvasRenderer canvas(font.get(), *textures, bold.get());
  engine::SceneObject& root = world.CreateObject("Canvas");
  root.AddComponent<engine::ui::Canvas>().UpdatePlacement();
  // The same "米" twice, regular on the left and bold on the right.
  engine::ui::Text* texts[2] = {};
  for (int k = 0; k < 2; ++k) {
    engine::ui::RectTransform& r = Element("Label", root.GetTransform(), {k == 0 ? -80.0f : 80.0f, 0.0f}, {120.0f, 80.0f});
    texts[k] = &r.GetSceneObject().AddComponent<engine::ui::Text>();
    texts[k]->SetFontSize(64);
    texts[k]->SetText("\u7C73");
  }
  texts[1]->SetFontStyle(engine::ui::FontStyle::BOLD);
  world.Step();
  Clear();
  canvas.Draw(world, kW, kH);
  const engine::CapturedFrame f = engine::FrameCapture::ReadFramebuffer(kW, kH);
  EXPECT_EQ(texts[0]->GetFont(), font.get());
  EXPECT_EQ(texts[1]->GetFont(), bold.get());
  const int regular = LitIn(f, 20, 80, 160, 160);
  const int heavy = LitIn(f, 180, 80, 320, 160);
  EXPECT_GT(regular, 300);  // a glyph, not the '?' of a missing one
  EXPECT_GT(heavy, regular * 11 / 10);
}

class GuiLabels : public engine::Component {
 public:
  void OnGui() override {
    engine::GuiTextStyle style;
    style.fontSize = 40;
    engine::ImmediateGui::Label(engine::Rect(10.0f, 80.0f, 140.0f, 60.0f), "12\u7C73", style);
    style.bold = true;
    engine::ImmediateGui::Label(engine::Rect(170.0f, 80.0f, 140.0f, 60.0f), "12\u7C73", style);
  }
};

TEST_F(WindowDrawingTest, ImmediateGuiLabelsDrawTheDistanceUnitAndBold) {
  engine::ImGuiLayer layer(*window);
  if (layer.BoldFont() == nullptr) GTEST_SKIP() << "fonts missing: run scripts/install-deps";
  engine::GuiSystem::Of(world).SetBackend(std::make_unique<engine::ImGuiBackend>(
      [this](const engine::Texture* t) { return textures->TextureOf(t); }, layer.BoldFont()));
  world.CreateObject("Gui").AddComponent<GuiLabels>();
  const engine::CapturedFrame f = GuiFrame(layer);
  // Inside the labels' rectangles (GUI y runs down, the frame's rows too).
  const int regular = LitIn(f, 10, 80, 150, 140);
  const int heavy = LitIn(f, 170, 80, 310, 140);
  EXPECT_GT(regular, 150);
  EXPECT_GT(heavy, regular * 11 / 10);
  engine::GuiSystem::Of(world).SetBackend(nullptr);
}

// A log-like window: yellow background, a long list in a scroll view, draggable everywhere.
class GuiLogWindow : public engine::Component {
 public:
  void OnGui() override {
    engine::ImmediateGui::SetBackgroundColor(engine::Color::Yellow());
    rect = engine::ImmediateGui::Window(1, rect, [this](int) { Body(); }, "Log");
  }
  void Body() {
    engine::ImmediateGui::LayoutButton("-");
    scroll = engine::ImmediateGui::BeginScrollView(scroll);
    for (int i = 0; i < 60; ++i) engine::ImmediateGui::LayoutLabel("line " + std::to_string(i));
    engine::ImmediateGui::EndScrollView();
    engine::ImmediateGui::DragWindow(engine::Rect(0.0f, 0.0f, 10000.0f, 10000.0f));
  }
  engine::Rect rect{20.0f, 20.0f, 200.0f, 150.0f};
  engine::Vector2 scroll{0.0f, 0.0f};
};

// One frame with the mouse where the test puts it (SDL's own state would overrule pushed
// events).
void MouseFrame(engine::World& world, engine::Vector2 mouse, bool down, float wheel = 0.0f) {
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = ImVec2(mouse.x, mouse.y);
  io.MouseDown[0] = down;
  io.MouseWheel = wheel;
  ImGui::NewFrame();
  world.Step();
  ImGui::Render();
}

TEST_F(WindowDrawingTest, ImmediateGuiWindowsAreTintedScrollAndFollowADrag) {
  engine::ImGuiLayer layer(*window);
  engine::GuiSystem::Of(world).SetBackend(
      std::make_unique<engine::ImGuiBackend>([this](const engine::Texture* t) { return textures->TextureOf(t); }));
  GuiLogWindow& log = world.CreateObject("Log").AddComponent<GuiLogWindow>();
  const engine::CapturedFrame f = GuiFrame(layer);
  // The title bar, tinted yellow: red and green but no blue.
  const engine::Color32 bar = At(f, 150, 26);
  EXPECT_GT(bar.r, 20);
  EXPECT_GT(bar.g, 20);
  EXPECT_LT(bar.b, 10);
  EXPECT_EQ(At(f, 300, 220), engine::Color32(0, 0, 0, 255));

  // A position the caller sets is taken, and given back in later frames.
  log.scroll = engine::Vector2(0.0f, 100.0f);
  for (int i = 0; i < 3; ++i) MouseFrame(world, engine::Vector2(-100.0f, -100.0f), false);
  EXPECT_EQ(log.scroll, engine::Vector2(0.0f, 100.0f));
  // The wheel over the list scrolls it further, and the caller hears of it.
  MouseFrame(world, engine::Vector2(100.0f, 120.0f), false, -2.0f);
  MouseFrame(world, engine::Vector2(-100.0f, -100.0f), false);
  EXPECT_GT(log.scroll.y, 110.0f);

  // Pressed on the title bar, moved by (40, 30), released: the window follows, then stays.
  MouseFrame(world, engine::Vector2(150.0f, 26.0f), false);
  MouseFrame(world, engine::Vector2(150.0f, 26.0f), true);
  MouseFrame(world, engine::Vector2(170.0f, 41.0f), true);
  MouseFrame(world, engine::Vector2(190.0f, 56.0f), true);
  MouseFrame(world, engine::Vector2(190.0f, 56.0f), false);
  MouseFrame(world, engine::Vector2(250.0f, 100.0f), false);
  EXPECT_EQ(log.rect, engine::Rect(60.0f, 50.0f, 200.0f, 150.0f));

  // A press on its button does not drag it.
  const engine::Vector2 button(log.rect.x + 14.0f, log.rect.y + 30.0f);
  MouseFrame(world, button, false);
  MouseFrame(world, button, true);
  MouseFrame(world, button + engine::Vector2(30.0f, 30.0f), true);
  MouseFrame(world, button + engine::Vector2(30.0f, 30.0f), false);
  EXPECT_EQ(log.rect, engine::Rect(60.0f, 50.0f, 200.0f, 150.0f));
  engine::GuiSystem::Of(world).SetBackend(nullptr);
}

}  // namespace
