#pragma once
// The frame of the framework's debug windows: a yellow window that "-" collapses to a small box
// and "+" restores, draggable from anywhere on the screen. Called from an OnGui hook (Show) and
// from the window's body (CollapseButton first, DragAnywhere last).
#include <functional>
#include <string_view>

#include "engine/math/Rect.h"

namespace Daruvex::Window {

class FloatWindowFrame {
 public:
  // Window ids: the collapsed and the expanded window.
  static constexpr int kCollapsedWindowId = 0;
  static constexpr int kExpandedWindowId = 1;

  // The window at `rect` titled `title`, inside a layout area at `rect`; body(id) runs later in
  // the pass. Returns the window's rectangle now (moved when it was dragged).
  static engine::Rect Show(const engine::Rect& rect, bool collapsed, std::string_view title,
                           std::function<void(int)> body);
  // "+" when collapsed, "-" when not; a press toggles `collapsed` and swaps the rectangle's size
  // with the collapsed size.
  static void CollapseButton(engine::Rect& rect, bool& collapsed, float& collapsedWidth, float& collapsedHeight);
  // The whole screen is the window's drag area.
  static void DragAnywhere();
};

}  // namespace Daruvex::Window
