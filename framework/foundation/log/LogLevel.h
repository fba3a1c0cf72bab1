#pragma once
// The levels of captured log entries; their names are written into log lines.
namespace Daruvex::Log {

enum class LogLevel : int { INFO = 0, WARNING = 1, ERROR = 2 };
const char* ToString(LogLevel level);

}  // namespace Daruvex::Log
