/*
 * Draws the window frame and changes the caller's rectangle and collapse state through references,
 * keeping no state of its own between calls.
 */
#include "framework/foundation/window/FloatWindowFrame.h"

#include <utility>

#include "engine/gui/ImmediateGui.h"

namespace Daruvex::Window {

engine::Rect FloatWindowFrame::Show(const engine::Rect& rect, bool collapsed, std::string_view title,
                                    std::function<void(int)> body) {
  engine::ImmediateGui::SetBackgroundColor(engine::Color::Yellow());
  engine::ImmediateGui::SetContentColor(engine::Color::White());
  engine::ImmediateGui::BeginArea(rect);
  // The id carries the collapse state to the body, which receives it as its argument.
  const engine::Rect shown = engine::ImmediateGui::Window(collapsed ? kCollapsedWindowId : kExpandedWindowId, rect,
                                                          std::move(body), title);
  engine::ImmediateGui::EndArea();
  return shown;
}

void FloatWindowFrame::CollapseButton(engine::Rect& rect, bool& collapsed, float& collapsedWidth,
                                      float& collapsedHeight) {
  if (!engine::ImmediateGui::LayoutButton(collapsed ? "+" : "-")) return;
  // With FloatWindow's defaults, the first press turns 500 by 400 into 50 by 50 and stores 500 by
  // 400; the second swaps them back. The position is untouched.
  collapsed = !collapsed;
  // The other size waits in the collapsed fields, so "+" brings back the size "-" left.
  std::swap(rect.width, collapsedWidth);
  std::swap(rect.height, collapsedHeight);
}

void FloatWindowFrame::DragAnywhere() {
  const engine::Vector2 screen = engine::ImmediateGui::ScreenSize();
  engine::ImmediateGui::DragWindow(engine::Rect(0.0f, 0.0f, screen.x, screen.y));
}

}  // namespace Daruvex::Window
