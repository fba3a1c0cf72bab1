#pragma once
// Appends a pointer to the item unless that very item is listed already.
#include <algorithm>
#include <vector>

namespace Daruvex::AI::Fuzzy {

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

}  // namespace Daruvex::AI::Fuzzy
