#pragma once
// In-place shuffling of lists.
#include <iterator>
#include <utility>

#include "engine/math/Random.h"

namespace Daruvex::Extend {

class ListExtend {
 public:
  // Fisher-Yates from the last index down: element i swaps with a uniform pick from 0..i.
  // Any random-access list (std::vector, std::array, a C array).
  template <class List>
  static void Shuffle(List& list, engine::Random& random) {
    for (int i = static_cast<int>(std::size(list)) - 1; i >= 0; --i) {
      const int r = random.Range(0, i + 1);
      using std::swap;
      swap(list[i], list[r]);
    }
  }
  // Draws from the shared source, which tests seed to pin the order.
  template <class List>
  static void Shuffle(List& list) {
    Shuffle(list, engine::Random::Shared());
  }
};

}  // namespace Daruvex::Extend
