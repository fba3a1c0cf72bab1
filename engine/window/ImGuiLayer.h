#pragma once
// Dear ImGui on the window: its context with the GUI fonts (engine/window/GuiFonts.h), the SDL2
// and OpenGL3 backends that Debian's libimgui carries, the window's events, and a frame around
// each world step.
#include <memory>

struct ImFont;

namespace engine {

class GuiFonts;

class GameWindow;

class ImGuiLayer {
 public:
  explicit ImGuiLayer(GameWindow& window);
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  // Before the world steps (its GUI stages draw into this frame).
  void BeginFrame();
  // After the scene and the canvases: the GUI on top.
  void Render();

  // For labels in a bold style; null when the bold face is not installed.
  ImFont* BoldFont() const;

 private:
  std::unique_ptr<GuiFonts> fonts_;
};

}  // namespace engine
