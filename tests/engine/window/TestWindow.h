#pragma once
// A small window for tests that draw or read SDL events, and a cleared frame to draw into.
#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/window/FrameCapture.h"
#include "engine/window/GameWindow.h"
#include "engine/window/GlTextureCache.h"
#include "engine/window/SceneRenderer.h"

namespace engine {

// Without vsync, so frames do not wait for the display; null and why when there is no display.
inline std::unique_ptr<GameWindow> OpenTestWindow(int width, int height, std::string& error) {
  WindowSettings s;
  s.width = width;
  s.height = height;
  s.vsync = false;
  WindowOpening opened = GameWindow::Open(s);
  error = opened.error;
  return std::move(opened.window);
}

// Black, with depth and stencil cleared.
inline void ClearTestFrame(int width, int height) {
  glViewport(0, 0, width, height);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// A window that draws a world's scene and reads it back: the window, its texture cache and the
// scene renderer, opened together and closed in the right order.
struct SceneTestWindow {
  int width = 0;
  int height = 0;
  std::unique_ptr<GameWindow> window;
  std::unique_ptr<GlTextureCache> textures;
  std::unique_ptr<SceneRenderer> scene;

  // False, with the reason, without a display. Sets the screen size that cameras draw at.
  bool Open(int w, int h, std::string& error) {
    window = OpenTestWindow(w, h, error);
    if (!window) return false;
    width = w;
    height = h;
    Screen::SetResolution(w, h);
    textures = std::make_unique<GlTextureCache>();
    scene = std::make_unique<SceneRenderer>(*textures);
    return true;
  }
  // One step of the world, drawn over black and read back.
  CapturedFrame Frame(World& world) {
    world.Step();
    ClearTestFrame(width, height);
    scene->Draw(world, width, height);
    return FrameCapture::ReadFramebuffer(width, height);
  }
  ~SceneTestWindow() {
    scene.reset();
    textures.reset();
  }
};

}  // namespace engine
