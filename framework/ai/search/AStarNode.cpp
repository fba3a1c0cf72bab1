/*
 * Turns the search's node states and result codes into constant text that the caller must not
 * free.
 */
#include "framework/ai/search/AStarNode.h"

namespace Daruvex::AI::SEARCH {

const char* ToString(AStarNodeStatus status) {
  switch (status) {
    case AStarNodeStatus::NONE: return "NONE";
    case AStarNodeStatus::OPENED: return "OPENED";
    case AStarNodeStatus::CLOSED: return "CLOSED";
  }
  // Reached only by a value outside the enumerators, such as one cast from an int of 7.
  return "UNKNOWN";
}

const char* ToString(AStarResultCode code) {
  switch (code) {
    case AStarResultCode::NONE: return "NONE";
    case AStarResultCode::SUCCESS: return "SUCCESS";
    case AStarResultCode::FAIL_NO_WAY: return "FAIL_NO_WAY";
    case AStarResultCode::FAIL_OVERLOAD: return "FAIL_OVERLOAD";
  }
  return "UNKNOWN";
}

}  // namespace Daruvex::AI::SEARCH
