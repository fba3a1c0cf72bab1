/*
 * Gives each level its upper-case name, and "INFO" for a value outside the enumeration.
 */
#include "framework/foundation/log/LogLevel.h"

namespace Daruvex::Log {

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::INFO: return "INFO";
    case LogLevel::WARNING: return "WARNING";
    case LogLevel::ERROR: return "ERROR";
  }
  return "INFO";
}

}  // namespace Daruvex::Log
