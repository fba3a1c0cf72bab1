/*
 * Maps a status to a string literal, which callers must not free; a value outside the enumerators
 * gives a question mark.
 */
#include "framework/ai/locomotion/LocomotionStatus.h"

namespace Daruvex::AI::Locomotion {

const char* ToString(LocomotionStatus status) {
  switch (status) {
    case LocomotionStatus::NONE: return "NONE";
    case LocomotionStatus::RUNNING: return "RUNNING";
    case LocomotionStatus::SUCCESS: return "SUCCESS";
    case LocomotionStatus::FAILURE: return "FAILURE";
  }
  return "?";
}

}  // namespace Daruvex::AI::Locomotion
