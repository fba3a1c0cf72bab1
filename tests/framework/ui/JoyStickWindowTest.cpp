// The virtual stick in a real window, dragged with the mouse: SDL mouse events go through the
// window's event pump and its input backend to the UI, and the knob is drawn where the axes
// say. Runs under xvfb-run (CTest); skips without a display.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/window/SdlInputBackend.h"
#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSetup.h"
#include "engine/window/CanvasRenderer.h"
#include "engine/window/FrameCapture.h"
#include "engine/window/GameWindow.h"
#include "engine/window/GlTextureCache.h"
#include "tests/engine/window/TestWindow.h"
#include "framework/ui/JoyStick.h"

namespace {

using Daruvex::UI::JoyStick;
using engine::Vector2;

constexpr int kW = 320;
constexpr int kH = 240;

class JoyStickWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window = engine::OpenTestWindow(kW, kH, error);
    if (!window) GTEST_SKIP() << "no display: " << error;
    engine::ui::InstallUi(world);
    engine::Screen::SetResolution(kW, kH);
    auto sdl = std::make_unique<engine::SdlInputBackend>(window->Handle());
    engine::SdlInputBackend* backend = sdl.get();
    window->AddListener([backend](const SDL_Event& e) { backend->Queue(e); });
    world.GetSystem<engine::InputSystem>()->SetBackend(std::move(sdl));
    textures = std::make_unique<engine::GlTextureCache>();
    renderer = std::make_unique<engine::CanvasRenderer>(nullptr, *textures);

    // A grey 200 x 100 panel (move radius 50) at the centre with a red 20 x 20 knob.
    engine::SceneObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>().UpdatePlacement();
    engine::ui::RectTransform& panel = Element("Panel", canvas.GetTransform(), Vector2(200.0f, 100.0f));
    panel.GetSceneObject().AddComponent<engine::ui::Image>().SetColor(engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    auto& dragable = panel.GetSceneObject().AddComponent<Daruvex::UI::UIDragable>();
    engine::ui::RectTransform& knob = Element("Knob", canvas.GetTransform(), Vector2(20.0f, 20.0f));
    knob.GetSceneObject().AddComponent<engine::ui::Image>().SetColor(engine::Color::Red());
    engine::SceneObject& o = world.CreateObject("Stick");
    o.SetActive(false);
    stick = &o.AddComponent<JoyStick>();
    stick->dragable = &dragable;
    stick->panel = &panel;
    stick->slider = &knob;
    o.SetActive(true);
    for (int i = 0; i < 3; ++i) Frame();  // whatever the window reports as it appears
  }
  void TearDown() override {
    renderer.reset();
    textures.reset();
  }
  engine::ui::RectTransform& Element(const char* name, engine::Transform& parent, Vector2 size) {
    auto& r = world.CreateObject(name, parent).AddComponent<engine::ui::RectTransform>();
    r.SetSizeDelta(size);
    return r;
  }

  // The mouse as SDL reports it, at a screen pixel counted from the bottom-left corner and
  // `d` from the screen's centre.
  void Push(Uint32 type, Vector2 d) {
    const int x = kW / 2 + static_cast<int>(d.x);
    const int y = kH - 1 - (kH / 2 + static_cast<int>(d.y));
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = SDL_GetWindowID(window->Handle());
      e.motion.x = x;
      e.motion.y = y;
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.windowID = SDL_GetWindowID(window->Handle());
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = x;
      e.button.y = y;
    }
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    Frame();
  }
  void Frame() {
    window->PumpEvents();
    world.Step();
    engine::ClearTestFrame(kW, kH);
    renderer->Draw(world, kW, kH);
  }
  // Whether the pixel `d` from the screen's centre is drawn red (the knob).
  bool RedAt(Vector2 d) const {
    const engine::CapturedFrame f = engine::FrameCapture::ReadFramebuffer(kW, kH);
    const int x = kW / 2 + static_cast<int>(d.x);
    const int y = kH - 1 - (kH / 2 + static_cast<int>(d.y));  // rows from the top
    const std::size_t i = (static_cast<std::size_t>(y) * f.width + x) * 3;
    return f.rgb[i] > 200 && f.rgb[i + 1] < 50 && f.rgb[i + 2] < 50;
  }

  engine::World world;
  std::unique_ptr<engine::GameWindow> window;
  std::unique_ptr<engine::GlTextureCache> textures;
  std::unique_ptr<engine::CanvasRenderer> renderer;
  JoyStick* stick = nullptr;
};

TEST_F(JoyStickWindowTest, MouseDragsMoveTheKnobToEachEdgeAndReleaseReturnsItToZero) {
  struct Case {
    const char* name;
    Vector2 step;  // past the drag threshold; the drag goes on to 8 steps, beyond the radius
    Vector2 knob;
    float h, rawH, v, rawV;
  };
  const Case cases[] = {
      {"right", {12, 0}, {50, 0}, 1, 1, 0, 0},
      {"left", {-12, 0}, {-50, 0}, -1, -1, 0, 0},
      {"up", {0, 12}, {0, 50}, 0, 0, 1, 1},
      {"down", {0, -12}, {0, -50}, 0, 0, -1, -1},
  };
  ASSERT_TRUE(RedAt({0, 0}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Push(SDL_MOUSEBUTTONDOWN, {0, 0});
    Push(SDL_MOUSEMOTION, c.step);  // the drag begins; the knob stays under the finger's grip
    EXPECT_EQ(stick->slider->AnchoredPosition(), Vector2(0.0f));
    Push(SDL_MOUSEMOTION, c.step * 3.0f);
    EXPECT_EQ(JoyStick::GetAxisH(), c.step.x * 2.0f / 50.0f);
    EXPECT_EQ(JoyStick::GetAxisV(), c.step.y * 2.0f / 50.0f);
    Push(SDL_MOUSEMOTION, c.step * 8.0f);
    EXPECT_EQ(stick->slider->AnchoredPosition(), c.knob);
    EXPECT_EQ(JoyStick::GetAxisH(), c.h);
    EXPECT_EQ(JoyStick::GetRawAxisH(), c.rawH);
    EXPECT_EQ(JoyStick::GetAxisV(), c.v);
    EXPECT_EQ(JoyStick::GetRawAxisV(), c.rawV);
    EXPECT_TRUE(RedAt(c.knob));
    EXPECT_FALSE(RedAt({0, 0}));
    Push(SDL_MOUSEBUTTONUP, c.step * 8.0f);
    EXPECT_EQ(stick->slider->AnchoredPosition(), Vector2(0.0f));
    EXPECT_EQ(JoyStick::GetAxisH(), 0.0f);
    EXPECT_EQ(JoyStick::GetRawAxisH(), 0.0f);
    EXPECT_EQ(JoyStick::GetAxisV(), 0.0f);
    EXPECT_EQ(JoyStick::GetRawAxisV(), 0.0f);
    Frame();  // layout and drawing catch up with the reset
    EXPECT_TRUE(RedAt({0, 0}));
  }
}

}  // namespace
