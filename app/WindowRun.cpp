// The windowed run: an SDL2 window with OpenGL; the frame delta follows real time (or, with
// --fixed-clock, is the fixed step, so that a run draws the same frames every time), each frame
// pumps events and steps the world, which draws the scene, the canvases and the immediate-mode
// GUI inside its frame (engine/window/FrameDrawing.h); then the run takes due screenshots, swaps,
// and waits out the rest of its share of the display's refresh rate. Closing the window ends
// the run.
#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/RunDriver.h"
#include "engine/assets/AssetCache.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/gui/GuiSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Display.h"
#include "engine/window/AtlasFont.h"
#include "engine/window/CanvasRenderer.h"
#include "engine/window/FrameCapture.h"
#include "engine/window/FrameDrawing.h"
#include "engine/window/FramePacer.h"
#include "engine/window/GameWindow.h"
#include "engine/window/GlTextureCache.h"
#include "engine/window/ImGuiBackend.h"
#include "engine/window/ImGuiLayer.h"
#include "engine/window/PixelTextureLoader.h"
#include "engine/window/SceneRenderer.h"
#include "engine/window/ScreenshotSchedule.h"
#include "engine/window/SdlAudioBackend.h"
#include "engine/window/SdlInputBackend.h"
#include "engine/window/WindowColors.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

class WindowDriver final : public RunDriver {
 public:
  WindowDriver(const AppOptions& o, std::unique_ptr<engine::GameWindow> window)
      : options_(o), window_(std::move(window)), pacer_(window_->RefreshRate()) {
    std::vector<engine::ScreenshotRequest> shots;
    for (const AppOptions::Screenshot& s : o.screenshots) shots.push_back({s.seconds, s.file});
    shots_ = engine::ScreenshotSchedule(std::move(shots));
  }

  ~WindowDriver() override {
    engine::ReportUntakenScreenshots(shots_);
    if (options_.trace && frames_ > 0) {
      const double wall = std::chrono::duration<double>(last_ - firstFrame_).count();
      std::fprintf(stderr,
                   "frames %d, frame time mean %.2f ms, max %.2f ms (step and draw, before the swap); "
                   "%.2f ms a frame with the swap\n",
                   frames_, totalMs_ / frames_, maxMs_, swapMs_ / frames_);
      std::fprintf(stderr, "frame rate %.1f a second, capped at %d\n",
                   frames_ > 1 && wall > 0.0 ? (frames_ - 1) / wall : 0.0, pacer_.Rate());
    }
  }

  bool Open(engine::World& world) override {
    engine::Screen::SetResolution(window_->Width(), window_->Height());
    engine::RegisterPixelTextureLoader(engine::AssetCache::Of(world));
    font_ = engine::AtlasFont::LoadRegular();
    boldFont_ = engine::AtlasFont::LoadBold();
    textures_ = std::make_unique<engine::GlTextureCache>();
    canvas_ = std::make_unique<engine::CanvasRenderer>(font_.get(), *textures_, boldFont_.get());
    scene_ = std::make_unique<engine::SceneRenderer>(*textures_);

    gui_ = std::make_unique<engine::ImGuiLayer>(*window_);
    engine::GlTextureCache* textures = textures_.get();
    engine::GuiSystem::Of(world).SetBackend(std::make_unique<engine::ImGuiBackend>(
        [textures](const engine::Texture* t) { return textures->TextureOf(t); }, gui_->BoldFont()));

    // Scripted input, when given, stays the run's input.
    engine::InputSystem* input = world.GetSystem<engine::InputSystem>();
    if (input != nullptr && input->Backend() == nullptr) {
      auto sdl = std::make_unique<engine::SdlInputBackend>(window_->Handle());
      engine::SdlInputBackend* raw = sdl.get();
      window_->AddListener([raw](const SDL_Event& e) { raw->Queue(e); });
      input->SetBackend(std::move(sdl));
    }
    // Drawn inside the frame, so that end-of-frame camera captures read the finished picture.
    engine::ImGuiLayer* gui = gui_.get();
    engine::FrameDrawing::Install(world, {scene_.get(), canvas_.get(), [gui] { gui->Render(); }});
    engine::AudioSystem::Of(world).SetBackend(std::make_unique<engine::SdlAudioBackend>());
    last_ = SteadyClock::now();
    return true;
  }

  bool BeginFrame(engine::World& world) override {
    if (!window_->PumpEvents()) return false;
    if (window_->Width() != engine::Screen::Width() || window_->Height() != engine::Screen::Height()) {
      engine::Screen::SetResolution(window_->Width(), window_->Height());
    }
    const SteadyClock::time_point now = SteadyClock::now();
    const float real = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    // The first frame and stalls (a dragged window) count as one ordinary frame. On the fixed
    // clock every frame is one step of it, however long it took to draw.
    if (options_.fixedClock) {
      world.SetFrameDelta(1.0f / options_.frameRate);
    } else {
      world.SetFrameDelta(frames_ == 0 ? 1.0f / 60.0f : std::clamp(real, 1.0f / 1000.0f, 0.1f));
    }
    frameStart_ = now;
    if (frames_ == 0) firstFrame_ = now;
    gui_->BeginFrame();
    return true;
  }

  void EndFrame(engine::World&) override {
    const int w = window_->Width();
    const int h = window_->Height();
    glFinish();
    const double ms = std::chrono::duration<double, std::milli>(SteadyClock::now() - frameStart_).count();
    ++frames_;
    totalMs_ += ms;
    maxMs_ = std::max(maxMs_, ms);
    if (!shots_.Empty()) {
      shots_.TakeDue(engine::Time::UnscaledTime(), due_);
      for (const std::string& file : due_) {
        engine::FrameCapture::WritePng(file, engine::FrameCapture::ReadFramebuffer(w, h));
      }
    }
    window_->Swap();
    swapMs_ += std::chrono::duration<double, std::milli>(SteadyClock::now() - frameStart_).count();
    // Without vsync (a virtual display, some drivers) the loop would spin at hundreds of frames.
    // The fixed clock owes nothing to the wall clock: it runs as fast as the frames are drawn.
    if (!options_.fixedClock) pacer_.Pace();
  }

 private:
  AppOptions options_;
  std::unique_ptr<engine::GameWindow> window_;
  engine::FramePacer pacer_;
  std::unique_ptr<engine::AtlasFont> font_;
  std::unique_ptr<engine::AtlasFont> boldFont_;
  std::unique_ptr<engine::GlTextureCache> textures_;
  std::unique_ptr<engine::CanvasRenderer> canvas_;
  std::unique_ptr<engine::SceneRenderer> scene_;
  std::unique_ptr<engine::ImGuiLayer> gui_;
  engine::ScreenshotSchedule shots_;
  std::vector<std::string> due_;
  SteadyClock::time_point last_;
  SteadyClock::time_point frameStart_;
  SteadyClock::time_point firstFrame_;
  int frames_ = 0;
  double totalMs_ = 0.0;
  double maxMs_ = 0.0;
  double swapMs_ = 0.0;  // step, draw and swap, without the pacing wait
};

}  // namespace

std::unique_ptr<RunDriver> MakeWindowDriver(const AppOptions& o) {
  engine::WindowSettings settings;
  settings.width = o.windowWidth;
  settings.height = o.windowHeight;
  settings.fullscreen = o.fullscreen;
  engine::WindowOpening opened = engine::GameWindow::Open(settings);
  if (opened.failure == engine::WindowFailure::NO_DISPLAY) {
    std::cerr << "vorlat: no window can be opened (" << opened.error
              << "); run with --headless, or under a virtual display with xvfb-run\n";
    return nullptr;
  }
  if (!opened.window) {
    std::cerr << "vorlat: the window could not be created (" << opened.error << ")\n";
    return nullptr;
  }
  return std::make_unique<WindowDriver>(o, std::move(opened.window));
}
