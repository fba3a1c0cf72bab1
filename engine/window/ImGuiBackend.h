#pragma once
// The immediate-mode GUI drawn with Dear ImGui in a window. Each pass draws into a transparent
// full-screen host window; GUI windows become ImGui windows at their rectangles, labels and
// buttons are placed at theirs (or flow in the current window when given none).
#include <functional>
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
  }

  Vector2 ScreenSize() const override;
  void BeginPass() override;
  void EndPass() override;
  void Label(const std::optional<Rect>& rect, std::string_view text, const GuiTextStyle& style,
             const GuiState& state) override;
  bool Button(const std::optional<Rect>& rect, std::string_view text, const GuiState& state) override;
  void DrawTexture(const Rect& rect, const Texture* texture, GuiScaleMode mode, bool alphaBlend, float imageAspect,
                   const GuiState& state) override;
  Rect MoveWindow(int id, const Rect& rect) override { (void)id; return rect; }
  void BeginWindow(int id, const Rect& rect, std::string_view title, const GuiState& state) override;
  void EndWindow() override;
  void DragWindow(const Rect&) override {}
  void BeginArea(const Rect& rect, const GuiState& state) override;
  void EndArea() override;
  Vector2 BeginScrollView(const Vector2& position, bool expandWidth, bool expandHeight,
                          const GuiState& state) override;
  void EndScrollView() override;

 private:
  Vector2 Origin() const { return origins_.empty() ? Vector2(0.0f, 0.0f) : origins_.back(); }

  std::function<unsigned(const Texture*)> textureOf_;
  ImFont* bold_ = nullptr;
  std::vector<Vector2> origins_;  // top-left of the current window or area, screen pixels
  int nextId_ = 0;
  bool inPass_ = false;
};

}  // namespace engine
