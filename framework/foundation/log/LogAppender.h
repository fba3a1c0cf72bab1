#pragma once
// Base of the components that keep what reaches the engine's log: while enabled, each captures
// every entry into a first-in first-out queue of its own, stamped with the local time and with
// its line breaks removed.
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "framework/foundation/collection/FifoQueue.h"
#include "framework/foundation/log/LogData.h"

namespace Daruvex::Log {

class LogAppender : public engine::Component {
 public:
  ~LogAppender() override;

  // Subscribes the capture to the engine's log.
  void OnEnable() override;
  // Unsubscribes it; what was captured stays queued.
  void OnDisable() override;

 protected:
  LogAppender() = default;
  // A copy captures nothing until it is enabled itself.
  LogAppender(const LogAppender& other) : engine::Component(other), keepAtMost_(other.keepAtMost_) {}

  Collection::FifoQueue<LogData>& Logs() { return _logs; }
  const Collection::FifoQueue<LogData>& Logs() const { return _logs; }
  // From now on the queue holds at most `count` entries, the oldest giving way (0: no bound).
  void KeepAtMost(int count) { keepAtMost_ = count; }

 private:
  void Capture(const engine::LogEntry& entry);

  Collection::FifoQueue<LogData> _logs;
  engine::LogSubscription subscription_ = 0;  // 0: not subscribed
  int keepAtMost_ = 0;
};

}  // namespace Daruvex::Log
