#pragma once
// The engine's log: every entry goes to its subscribers and, headless, to standard error.
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Kinds of entry. Asserts and exceptions are reported by the engine itself.
enum class LogKind : int { INFO = 0, WARNING = 1, ERROR = 2, ASSERT = 3, EXCEPTION = 4 };
const char* ToString(LogKind kind);

struct LogEntry {
  LogKind kind = LogKind::INFO;
  std::string text;
  std::string stackTrace;  // may be empty
  RefBase context;         // the object the entry is about, if any
};

using LogSubscription = int;

class Log {
 public:
  static void Info(std::string_view text, const Object* context = nullptr);
  static void Warning(std::string_view text, const Object* context = nullptr);
  static void Error(std::string_view text, const Object* context = nullptr);
  static void Assert(std::string_view text, const Object* context = nullptr);
  static void Exception(std::string_view text, std::string_view stackTrace = {}, const Object* context = nullptr);
  static void Write(LogEntry entry);

  // Subscribers receive every entry, in order, on the main thread.
  static LogSubscription Subscribe(std::function<void(const LogEntry&)> fn);
  static void Unsubscribe(LogSubscription id);

  // Echo of each entry to standard error as "LEVEL text" (on by default).
  static void SetEchoToStderr(bool echo);
  static bool EchoToStderr();
};

// Collects the entries written while it lives; for tests and tools.
class LogCapture {
 public:
  explicit LogCapture(bool silenceStderr = true);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  int Count(LogKind kind) const;
  // Number of entries of `kind` whose text contains `fragment`.
  int CountContaining(LogKind kind, std::string_view fragment) const;
  bool Contains(std::string_view fragment) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
  LogSubscription id_;
  bool oldEcho_;
};

}  // namespace engine
