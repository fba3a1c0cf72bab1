/*
 * Maps each status to the text of its enumerator.
 */
#include "framework/ai/TaskStatus.h"

namespace Daruvex::AI::BT {

const char* ToString(TaskStatus status) {
  switch (status) {
    case TaskStatus::NONE: return "NONE";
    case TaskStatus::SUCCESS: return "SUCCESS";
    case TaskStatus::FAILURE: return "FAILURE";
    case TaskStatus::RUNNING: return "RUNNING";
    case TaskStatus::IGNORED: return "IGNORED";
    case TaskStatus::ERROR: return "ERROR";
  }
  // Reached only by a value outside the enumerators, such as 9 cast to TaskStatus.
  return "UNKNOWN";
}

}  // namespace Daruvex::AI::BT
