#pragma once

namespace engine {

// How a tween with several loops runs them.
enum class LoopMode : int {
  RESTART = 0,  // every loop runs from the start again
  YOYO = 1,     // every other loop runs backwards
};
const char* ToString(LoopMode mode);

}  // namespace engine
