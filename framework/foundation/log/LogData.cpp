/*
 * Turns engine log data into the stored form and renders a stored entry as one line of text.
 */
#include "framework/foundation/log/LogData.h"

namespace Daruvex::Log {

LogLevel LevelOf(engine::LogKind kind) {
  switch (kind) {
    case engine::LogKind::WARNING: return LogLevel::WARNING;
    case engine::LogKind::ERROR: return LogLevel::ERROR;
    case engine::LogKind::INFO:
    case engine::LogKind::ASSERT:
    case engine::LogKind::EXCEPTION: return LogLevel::INFO;
  }
  // Reached only by a value outside the kinds listed above.
  return LogLevel::INFO;
}

std::string WithoutLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Text on both sides of a break is joined directly: "a\r\nb" becomes "ab".
    if (c != '\n' && c != '\r') out += c;
  }
  return out;
}

void AppendLogLine(std::string& out, const LogData& data) {
  engine::AppendDateTime(out, data.time, "yyyy/MM/dd HH:mm:ss");
  out += " [";
  out += ToString(data.logLevel);
  out += "] ";
  if (!data.message.empty()) {
    out += "message: ";
    out += data.message;
  }
  // This part brings its own leading space, so an entry with a trace but no message shows two
  // spaces after the bracket.
  if (!data.stackTrace.empty()) {
    out += " stackTrace: ";
    out += data.stackTrace;
  }
}

std::string LogLine(const LogData& data) {
  std::string out;
  AppendLogLine(out, data);
  return out;
}

}  // namespace Daruvex::Log
