#pragma once
// Lists the captured log in an on-screen window: collapsible ("-" shrinks it to
// `_collapsedWidth` x `_collapsedHeight`, "+" brings back the former size), draggable over the
// whole screen, its entries oldest first in a scroll view, white for INFO, yellow for WARNING
// and red for ERROR. It keeps the latest kMaxEntries entries, so a long run's memory stays flat.
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "framework/foundation/log/LogAppender.h"
#include "framework/foundation/window/FloatWindowFrame.h"

namespace Daruvex::Log {

class LogGUIAppender : public engine::CopyableComponent<LogGUIAppender, LogAppender> {
 public:
  static constexpr int kMaxEntries = 1000;
  // Window ids: the collapsed and the expanded window.
  static constexpr int kCollapsedWindowId = Window::FloatWindowFrame::kCollapsedWindowId;
  static constexpr int kExpandedWindowId = Window::FloatWindowFrame::kExpandedWindowId;

  engine::Rect formRect{0.0f, 0.0f, 500.0f, 400.0f};
  std::string title;

  LogGUIAppender() { KeepAtMost(kMaxEntries); }
  LogGUIAppender(const LogGUIAppender& other);

  void OnGui() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void DrawWindow(int id);

  bool _collapsed = false;
  float _collapsedWidth = 50.0f;
  float _collapsedHeight = 50.0f;
  engine::Vector2 _scrollViewPos{0.0f, 0.0f};
  std::string line_;  // reused for every label
};

}  // namespace Daruvex::Log
