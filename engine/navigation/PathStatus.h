#pragma once
// How far a computed path gets.

namespace engine {

enum class PathStatus : int {
  COMPLETE = 0,  // reaches the requested end
  PARTIAL = 1,   // ends at the reachable point nearest to the requested end
  INVALID = 2,   // no path (no mesh, or the start is not on it)
};

const char* ToString(PathStatus status);

}  // namespace engine
