#pragma once
// A small window for tests that draw or read SDL events, and a cleared frame to draw into.
#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "engine/window/GameWindow.h"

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

}  // namespace engine
