/*
 * Subscribes to the engine's log on enable and queues each delivered entry until disable or
 * destruction ends the subscription. The handle guards both hooks, so a repeated call neither
 * subscribes nor unsubscribes twice.
 */
#include "framework/foundation/log/LogAppender.h"

#include "engine/core/World.h"
#include "engine/platform/AppServices.h"

namespace Daruvex::Log {

LogAppender::~LogAppender() {
  // A component destroyed without its disable hook (never enabled in a live hierarchy) must not
  // leave its capture behind.
  if (subscription_ != 0) engine::Log::Unsubscribe(subscription_);
}

void LogAppender::OnEnable() {
  if (subscription_ != 0) return;
  // The callback holds a bare `this`, so the subscription must end before the object does.
  subscription_ = engine::Log::Subscribe([this](const engine::LogEntry& entry) { Capture(entry); });
}

void LogAppender::OnDisable() {
  if (subscription_ == 0) return;
  engine::Log::Unsubscribe(subscription_);
  subscription_ = 0;
}

void LogAppender::Capture(const engine::LogEntry& entry) {
  LogData data;
  data.logLevel = LevelOf(entry.kind);
  const engine::AppServices* app = GetWorld().GetSystem<engine::AppServices>();
  data.time = app != nullptr ? app->LocalNow() : engine::LocalTimeNow();
  data.message = WithoutLineBreaks(entry.text);
  data.stackTrace = WithoutLineBreaks(entry.stackTrace);
  // Room is made before the push: with a bound of 1000, a full queue drops to 999 and returns to
  // 1000. A bound lowered later trims at the next capture.
  if (keepAtMost_ > 0) {
    while (_logs.Count() >= keepAtMost_) _logs.Pop();
  }
  _logs.Push(std::move(data));
}

}  // namespace Daruvex::Log
