#pragma once
// A goal the planner may pursue: the facts that meet it, a weight that says how much it matters
// now, a cool-down after it ends and an abort test. Concrete goals derive from it.
#include <vector>

#include "framework/ai/goap/WorldState.h"
#include "framework/ai/goap/WorldStateBitData.h"

namespace Daruvex::AI::GOAP {

class GOAPGoal {
 public:
  GOAPGoal(int goalType, std::vector<WorldStateBitDataGoal> goalProps);
  virtual ~GOAPGoal() = default;

  // The user's identifier of the goal; unique among the goals of one planner.
  int GOAPGoalType() const { return goapGoalType_; }
  // Between OnEnter and OnExit.
  bool InProgress() const { return inProgress_; }

  virtual void Reset() {}
  // A goal of weight -1 or less is never chosen.
  virtual float GetWeight(const WorldState& ws) = 0;
  virtual void OnEnter(WorldState& ws);
  // Turns flagged facts to their opposites and starts the cool-down.
  virtual void OnExit(WorldState& ws);
  virtual bool IsAborted() { return false; }
  // Cool-down in seconds of scene time.
  virtual float GetCD() { return 0.0f; }

  // Every fact of the goal holds in `ws` (true for a goal without facts).
  bool IsFinished(const WorldState& ws) const;
  // Writes every fact of the goal into `ws`.
  void ApplyEffect(WorldState& ws) const;
  bool InCD() const;

 protected:
  void SetInProgress(bool inProgress) { inProgress_ = inProgress; }

  std::vector<WorldStateBitDataGoal> _goalProps;
  float _nextActiveTimer = 0.0f;  // time since the scene was loaded at which the cool-down ends

 private:
  int goapGoalType_;
  bool inProgress_ = false;
};

}  // namespace Daruvex::AI::GOAP
