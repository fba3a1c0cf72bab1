#pragma once
// What a behaviour-tree node reports for one tick.

namespace Daruvex::AI::BT {

enum class TaskStatus : int {
  NONE = 0,
  SUCCESS = 1,
  FAILURE = 2,
  RUNNING = 3,
  IGNORED = 4,  // nothing to do (an empty composite or decorator); composites skip it
  ERROR = 5,    // built with an unusable shape
};

const char* ToString(TaskStatus status);

}  // namespace Daruvex::AI::BT
