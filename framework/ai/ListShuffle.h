#pragma once
// In-place Fisher-Yates shuffle of a list, drawing from the engine's random source.
#include <utility>
#include <vector>

#include "engine/math/Random.h"

namespace Daruvex::AI::BT {

template <class T>
void ShuffleList(std::vector<T>& list, engine::Random& random) {
  for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
    int j = random.Range(0, i + 1);
    std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
  }
}

}  // namespace Daruvex::AI::BT
