/*
 * Draws the captured entries in a floating window during the GUI pass. OnGui hands the window
 * frame a body that runs later and calls DrawWindow, which adds the collapse button, the list when
 * expanded, and dragging. The rectangle and the scroll position are members because each pass
 * continues from what the last one left.
 */
#include "framework/foundation/log/LogGUIAppender.h"

#include "engine/core/FieldVisitor.h"
#include "engine/gui/ImmediateGui.h"
#include "framework/foundation/window/FloatWindowFrame.h"

namespace Daruvex::Log {

namespace {

engine::Color ColorOf(LogLevel level) {
  switch (level) {
    case LogLevel::WARNING: return engine::Color::Yellow();
    case LogLevel::ERROR: return engine::Color::Red();
    case LogLevel::INFO: break;
  }
  return engine::Color::White();
}

}  // namespace

// A copy shows its own entries from its own enabling on, in a window where the original's is.
LogGUIAppender::LogGUIAppender(const LogGUIAppender& other)
    : engine::CopyableComponent<LogGUIAppender, LogAppender>(other),
      formRect(other.formRect),
      title(other.title),
      _collapsed(other._collapsed),
      _collapsedWidth(other._collapsedWidth),
      _collapsedHeight(other._collapsedHeight),
      _scrollViewPos(other._scrollViewPos) {}

void LogGUIAppender::OnGui() {
  // The body runs later in the pass; the handle tells whether this component still lives then.
  const engine::Ref<LogGUIAppender> self(this);
  formRect = Window::FloatWindowFrame::Show(formRect, _collapsed, title, [self](int id) {
    if (LogGUIAppender* appender = self.Get()) appender->DrawWindow(id);
  });
}

void LogGUIAppender::DrawWindow(int id) {
  Window::FloatWindowFrame::CollapseButton(formRect, _collapsed, _collapsedWidth, _collapsedHeight);
  // The button above is drawn for both window ids, so a collapsed window still offers a way back;
  // the list belongs to the expanded one alone. Every queued entry is formatted and laid out again
  // on each draw, which the bound of kMaxEntries limits to 1000 labels.
  if (id == kExpandedWindowId) {
    _scrollViewPos = engine::ImmediateGui::BeginScrollView(_scrollViewPos, true, true);
    const Collection::FifoQueue<LogData>& logs = Logs();
    for (int i = 0; i < logs.Count(); ++i) {
      const LogData& data = logs.At(static_cast<std::size_t>(i));
      line_.clear();
      AppendLogLine(line_, data);
      engine::GuiTextStyle style;
      style.textColor = ColorOf(data.logLevel);
      engine::ImmediateGui::LayoutLabel(line_, style);
    }
    engine::ImmediateGui::EndScrollView();
  }
  Window::FloatWindowFrame::DragAnywhere();
}

void LogGUIAppender::VisitFields(engine::FieldVisitor& v) {
  // The rectangle is visited as one four-part vector, z being the width and w the height, so the
  // default is (0, 0, 500, 400). It is copied back afterwards so that a visitor that writes values
  // changes the window too.
  engine::Vector4 rect(formRect.x, formRect.y, formRect.width, formRect.height);
  engine::VisitField(v, "formRect", rect);
  formRect = engine::Rect(rect.x, rect.y, rect.z, rect.w);
  engine::VisitField(v, "title", title);
}

}  // namespace Daruvex::Log
