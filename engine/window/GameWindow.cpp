/*
 * Opens an SDL window with its GL context, and feeds SDL's events to the listeners while tracking
 * the drawable size. Open works in stages, and each failure returns a reason and a text after
 * releasing what was acquired up to then. PumpEvents is meant to run each frame, since Width and
 * Height change only there once the window is open.
 */
#include "engine/window/GameWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <string>

namespace engine {

namespace {

WindowOpening Failed(WindowFailure failure, std::string error) {
  WindowOpening r;
  r.failure = failure;
  r.error = std::move(error);
  return r;
}

}  // namespace

WindowOpening GameWindow::Open(const WindowSettings& settings) {
  // Without a display named SDL would try every driver and its libraries print their own words.
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((x11 == nullptr || *x11 == '\0') && (wayland == nullptr || *wayland == '\0')) {
    return Failed(WindowFailure::NO_DISPLAY, "no display: DISPLAY and WAYLAND_DISPLAY are not set");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Failed(WindowFailure::NO_DISPLAY, SDL_GetError());
  // SDL falls back to drivers that show nothing (offscreen, dummy): that is no display.
  const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  if (driver != "x11" && driver != "wayland") {
    // No window object exists yet to release the subsystem, so it is done by hand.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return Failed(WindowFailure::NO_DISPLAY, "no display; SDL offers only its '" + driver + "' video driver");
  }
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // From here the window's destructor gives the video subsystem back.
  std::unique_ptr<GameWindow> w(new GameWindow());
  w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                settings.height, flags);
  // The error text is copied before `w` is destroyed, so the clean-up calls cannot replace it.
  if (w->window_ == nullptr) return Failed(WindowFailure::NOT_CREATED, SDL_GetError());
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (w->context_ == nullptr) {
    return Failed(WindowFailure::NOT_CREATED, std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
  // The swap interval applies to the current context, so this follows SDL_GL_MakeCurrent.
  SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
  // With high DPI allowed, the pixels can outnumber the window's units: 1280x720 at a scale of 2
  // is 2560x1440.
  SDL_GL_GetDrawableSize(w->window_, &w->width_, &w->height_);
  WindowOpening r;
  r.window = std::move(w);
  return r;
}

// Also runs for a half-opened window, hence the null checks; the context goes before the window it
// was made for.
GameWindow::~GameWindow() {
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GameWindow::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    if (e.type == SDL_QUIT) closed_ = true;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
    // Listeners get each event, the closing ones included.
    for (const EventListener& l : listeners_) l(e);
  }
  // Read after the events, so that a resize among them counts for the coming frame.
  SDL_GL_GetDrawableSize(window_, &width_, &height_);
  return !closed_;
}

void GameWindow::Swap() { SDL_GL_SwapWindow(window_); }

int GameWindow::RefreshRate() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

}  // namespace engine
