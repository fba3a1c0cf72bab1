#pragma once
// Ticks its children in order until one fails or runs; RandomSequence shuffles them at each start.
#include "engine/math/Random.h"
#include "framework/ai/ParentTask.h"

namespace Daruvex::AI::BT {

class Sequence : public ParentTask {
 public:
  TaskStatus Run() override;
  void OnEnd() override { _firstRunningChildIdx = -1; }
};

class RandomSequence : public Sequence {
 public:
  // Draws from engine::Random::Shared() when null.
  engine::Random* random = nullptr;
  void OnStart() override;
};

}  // namespace Daruvex::AI::BT
