#pragma once
// What draws the immediate-mode GUI: a recorder in headless runs, Dear ImGui in a window
// (engine/window/ImGuiBackend.h). A rect given as none is placed by the backend's layout (the
// layout calls).
#include <optional>
#include <string_view>

#include "engine/gui/GuiState.h"
#include "engine/gui/GuiTextStyle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class Texture;

class GuiBackend {
 public:
  virtual ~GuiBackend() = default;

  // The screen in pixels; GUI coordinates start at its top-left corner, y down.
  virtual Vector2 ScreenSize() const = 0;
  virtual void BeginPass() {}
  virtual void EndPass() {}

  virtual void Label(const std::optional<Rect>& rect, std::string_view text, const GuiTextStyle& style,
                     const GuiState& state) = 0;
  // True when the button was pressed.
  virtual bool Button(const std::optional<Rect>& rect, std::string_view text, const GuiState& state) = 0;
  virtual void DrawTexture(const Rect& rect, const Texture* texture, GuiScaleMode mode, bool alphaBlend,
                           float imageAspect, const GuiState& state) = 0;
  // The rectangle window `id` titled `title` has in this pass: `rect`, moved when the user
  // dragged it. Two windows of one id and different titles are two windows.
  virtual Rect MoveWindow(int id, std::string_view title, const Rect& rect) = 0;
  // Opens window `id` at `rect` for its body (run after every OnGui hook of the pass).
  virtual void BeginWindow(int id, const Rect& rect, std::string_view title, const GuiState& state) = 0;
  virtual void EndWindow() = 0;
  // Inside a window: the part of it (window coordinates) by which it can be dragged.
  virtual void DragWindow(const Rect& area) = 0;
  virtual void BeginArea(const Rect& rect, const GuiState& state) = 0;
  virtual void EndArea() = 0;
  // Returns the scroll position after this pass.
  virtual Vector2 BeginScrollView(const Vector2& position, bool expandWidth, bool expandHeight,
                                  const GuiState& state) = 0;
  virtual void EndScrollView() = 0;
};

}  // namespace engine
