#pragma once
// Ticks its children in order until one succeeds or runs. PrioritySelector orders them by priority
// and RandomSelector shuffles them, once per run at the start step.
#include "engine/math/Random.h"
#include "framework/ai/ParentTask.h"

namespace Daruvex::AI::BT {

class Selector : public ParentTask {
 public:
  TaskStatus Run() override;
  void OnEnd() override { _firstRunningChildIdx = -1; }
};

class PrioritySelector : public Selector {
 public:
  // Highest priority first.
  void OnStart() override;
};

class RandomSelector : public Selector {
 public:
  // Draws from engine::Random::Shared() when null.
  engine::Random* random = nullptr;
  void OnStart() override;
};

}  // namespace Daruvex::AI::BT
