#include "framework/ai/Selector.h"

#include <algorithm>
#include <cmath>

#include "framework/ai/ListShuffle.h"

namespace Daruvex::AI::BT {

TaskStatus Selector::Run() { return RunChildrenInOrder(TaskStatus::SUCCESS); }

void PrioritySelector::OnStart() {
  // A NaN priority would break the sort's ordering; it counts as the lowest.
  auto key = [](Task* t) {
    float p = t->GetPriority();
    return std::isnan(p) ? -INFINITY : p;
  };
  std::sort(_children.begin(), _children.end(), [&](Task* a, Task* b) { return key(a) > key(b); });
}

void RandomSelector::OnStart() { ShuffleList(_children, random != nullptr ? *random : engine::Random::Shared()); }

}  // namespace Daruvex::AI::BT
