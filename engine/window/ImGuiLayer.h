#pragma once
// Dear ImGui on the window: its context with DejaVu Sans, the SDL2 and OpenGL3 backends that
// Debian's libimgui carries, the window's events, and a frame around each world step.
namespace engine {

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
};

}  // namespace engine
