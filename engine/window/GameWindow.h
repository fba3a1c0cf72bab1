#pragma once
// The SDL2 window with its OpenGL 3.3 core context (GL calls go through libepoxy). It pumps the
// SDL events once a frame and hands each to its listeners (input, GUI); closing the window
// ends the run.
#include <functional>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Window;

namespace engine {

struct WindowSettings {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  std::string title = "Vorlat";
};

class GameWindow;

// Why a window did not open: no display to open it on, or the display refused it (too large, no
// OpenGL 3.3 context).
enum class WindowFailure : int { NONE = 0, NO_DISPLAY = 1, NOT_CREATED = 2 };

struct WindowOpening {
  std::unique_ptr<GameWindow> window;  // null on failure
  WindowFailure failure = WindowFailure::NONE;
  std::string error;  // what went wrong, in the display system's words
};

class GameWindow {
 public:
  using EventListener = std::function<void(const SDL_Event&)>;

  static WindowOpening Open(const WindowSettings& settings);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  void AddListener(EventListener listener) { listeners_.push_back(std::move(listener)); }
  // Handles every pending event; false once the window has been closed.
  bool PumpEvents();
  void Swap();

  // The refresh rate of the display the window is on, in Hz; 0 when the display does not say.
  int RefreshRate() const;

  // The drawable size in pixels.
  int Width() const { return width_; }
  int Height() const { return height_; }
  SDL_Window* Handle() const { return window_; }
  void* GlContext() const { return context_; }

 private:
  GameWindow() = default;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  bool closed_ = false;
  std::vector<EventListener> listeners_;
};

}  // namespace engine
