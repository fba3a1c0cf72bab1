/*
 * Runs a collapsible window through FloatWindowFrame: OnGui shows the frame and stores the
 * rectangle it returns, and the deferred body calls DrawWindow, which adds the button, the
 * subclass content and the drag area.
 */
#include "framework/foundation/window/FloatWindow.h"

#include "engine/core/FieldVisitor.h"
#include "framework/foundation/window/FloatWindowFrame.h"

namespace Daruvex::Window {

FloatWindow::FloatWindow(const FloatWindow& other)
    : engine::Component(other),
      windowRect(other.windowRect),
      title(other.title),
      _collapsed(other._collapsed),
      _collapsedWidth(other._collapsedWidth),
      _collapsedHeight(other._collapsedHeight) {}

void FloatWindow::OnGui() {
  // The body runs later in the pass; the handle tells whether this window still lives then.
  const engine::Ref<FloatWindow> self(this);
  windowRect = FloatWindowFrame::Show(windowRect, _collapsed, title, [self](int id) {
    if (FloatWindow* window = self.Get()) window->DrawWindow(id);
  });
}

void FloatWindow::DrawWindow(int id) {
  FloatWindowFrame::CollapseButton(windowRect, _collapsed, _collapsedWidth, _collapsedHeight);
  // Show chose the id before the button could flip _collapsed, so a press changes the content only
  // from the next Show.
  if (id == FloatWindowFrame::kExpandedWindowId) Draw();
  FloatWindowFrame::DragAnywhere();
}

void FloatWindow::VisitFields(engine::FieldVisitor& v) {
  // The rectangle is visited as a Vector4, z being the width and w the height, then copied back so
  // that a visitor's changes reach windowRect.
  engine::Vector4 rect(windowRect.x, windowRect.y, windowRect.width, windowRect.height);
  engine::VisitField(v, "windowRect", rect);
  windowRect = engine::Rect(rect.x, rect.y, rect.z, rect.w);
  engine::VisitField(v, "title", title);
}

}  // namespace Daruvex::Window
