#pragma once
// The immediate-mode GUI drawn with Dear ImGui in a window. Each pass draws into a transparent
// full-screen host window; GUI windows become ImGui windows at their rectangles, labels and
// buttons are placed at theirs (or flow in the current window when given none). A window whose
// body lets it be dragged follows the mouse from a press on its free space (not on its buttons)
// until the release; a scroll view is a scrolling child that fills the rest of its window; the
// background colour tints window and button backgrounds.
#include <functional>
#include <string>
#include <vector>

#include "engine/gui/GuiBackend.h"

struct ImVec2;
struct ImFont;

namespace engine {

class ImGuiBackend final : public GuiBackend {
 public:
  // `textureOf` gives the GL texture name of an engine texture (0 draws nothing); bold labels
  // use `boldFont` (ImGuiLayer::BoldFont), or the default font without one.
  explicit ImGuiBackend(std::function<unsigned(const Texture*)> textureOf, ImFont* boldFont = nullptr)
      : textureOf_(std::move(textureOf)), bold_(boldFont) {
    origins_.reserve(16);
    windows_.reserve(8);
    scrolls_.reserve(8);
  }

  Vector2 ScreenSize() const override;
  void BeginPass() override;
  void EndPass() override;
  void Label(const std::optional<Rect>& rect, std::string_view text, const GuiTextStyle& style,
             const GuiState& state) override;
  bool Button(const std::optional<Rect>& rect, std::string_view text, const GuiState& state) override;
  void DrawTexture(const Rect& rect, const Texture* texture, GuiScaleMode mode, bool alphaBlend, float imageAspect,
                   const GuiState& state) override;
  Rect MoveWindow(int id, std::string_view title, const Rect& rect) override;
  void BeginWindow(int id, const Rect& rect, std::string_view title, const GuiState& state) override;
  void EndWindow() override;
  void DragWindow(const Rect& area) override;
  void BeginArea(const Rect& rect, const GuiState& state) override;
  void EndArea() override;
  Vector2 BeginScrollView(const Vector2& position, bool expandWidth, bool expandHeight,
                          const GuiState& state) override;
  void EndScrollView() override;

 private:
  // What a window keeps from pass to pass: whether the mouse drags it.
  struct WindowMemory {
    int id = 0;
    std::string title;
    bool dragging = false;
    bool seen = false;  // drawn in this pass
  };
  // What a scroll view keeps: the position it last gave its caller.
  struct ScrollMemory {
    Vector2 returned{0.0f, 0.0f};
  };

  Vector2 Origin() const { return origins_.empty() ? Vector2(0.0f, 0.0f) : origins_.back(); }
  WindowMemory& Remember(int id, std::string_view title);

  std::function<unsigned(const Texture*)> textureOf_;
  ImFont* bold_ = nullptr;
  std::vector<Vector2> origins_;  // top-left of the current window or area, screen pixels
  std::vector<WindowMemory> windows_;
  int window_ = -1;  // index in windows_ of the window whose body runs
  std::vector<ScrollMemory> scrolls_;  // by the views' order in the pass
  std::size_t scrollCount_ = 0;
  int nextId_ = 0;
  bool inPass_ = false;
};

}  // namespace engine
