#pragma once
// Whether a query reports trigger colliders. Queries leave them out unless asked.

namespace engine {

enum class TriggerQuery : int {
  IGNORE = 0,
  INCLUDE = 1,
};

}  // namespace engine
