#pragma once
// One captured log entry, and the line it is written and shown as:
//   "2024/01/02 03:04:05 [ERROR] message: boom stackTrace: at X"
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/LocalTime.h"
#include "framework/foundation/log/LogLevel.h"

namespace Daruvex::Log {

struct LogData {
  LogLevel logLevel = LogLevel::INFO;
  std::string tag;  // never filled by the capture
  engine::DateTime time;
  std::string message;     // without line feeds and carriage returns
  std::string stackTrace;  // without line feeds and carriage returns
};

// The level an engine entry is captured at: asserts and exceptions count as INFO.
LogLevel LevelOf(engine::LogKind kind);

// `text` with every "\n" and "\r" removed, nothing put in their place.
std::string WithoutLineBreaks(std::string_view text);

// Appends the entry's line to `out`: its time, " [", the level, "] ", "message: " and the
// message when there is one, " stackTrace: " and the trace when there is one.
void AppendLogLine(std::string& out, const LogData& data);
std::string LogLine(const LogData& data);

}  // namespace Daruvex::Log
