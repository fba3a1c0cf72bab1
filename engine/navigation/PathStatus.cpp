/*
 * Gives path statuses readable names.
 */
#include "engine/navigation/PathStatus.h"

namespace engine {

const char* ToString(PathStatus status) {
  switch (status) {
    case PathStatus::COMPLETE: return "COMPLETE";
    case PathStatus::PARTIAL: return "PARTIAL";
    case PathStatus::INVALID: return "INVALID";
  }
  // Reached only by a value outside the enumerators.
  return "UNKNOWN";
}

}  // namespace engine
