#pragma once
// The goal-oriented planner: pursues the weightiest goal that is not cooling down, with a plan of
// actions found for it, and switches goals as the situation changes. The owner calls OnUpdate
// once per frame (or at whatever rate it likes).
//
// Goals, actions, the search and the world state belong to the caller and must outlive the
// planner; the search is made over the same actions: GOAPAStarBase(actions).
#include <functional>
#include <unordered_map>
#include <vector>

#include "framework/ai/goap/GOAPAStarBase.h"
#include "framework/ai/goap/GOAPAction.h"
#include "framework/ai/goap/GOAPGoal.h"
#include "framework/ai/goap/GOAPPlan.h"
#include "framework/ai/goap/WorldState.h"

namespace Daruvex::AI::GOAP {

class GOAP {
 public:
  // Two goals of one type are a programming error (std::logic_error).
  GOAP(::Daruvex::AI::GOAP::WorldState& ws, std::vector<GOAPGoal*> goals, std::vector<GOAPAction*> actions,
       GOAPAStarBase& astar);
  virtual ~GOAP() = default;
  GOAP(const GOAP&) = delete;
  GOAP& operator=(const GOAP&) = delete;

  GOAPGoal* CurGoal() const { return _curGoal; }
  // The agent's world state, shared with the plan.
  ::Daruvex::AI::GOAP::WorldState& WorldState() { return *worldState_; }
  const GOAPPlan& Plan() const { return _plan; }

  void OnUpdate();
  // Clears the world state, the plan and the current goal, then resets every goal and action.
  void Reset();
  // The first goal of the greatest weight above -1 that is not cooling down; null when none.
  virtual GOAPGoal* FindTopGoal();

  std::unordered_map<int, GOAPGoal*> goalsMap;  // by GOAPGoalType
  // Raised when the current goal exits: true when another goal took its place, false when it
  // ended by itself (met, aborted, or its plan aborted).
  std::function<void(bool)> onGoalExit;

 private:
  void ExitCurrentGoal(bool replaced);

  std::vector<GOAPGoal*> _goals;
  std::vector<GOAPAction*> _actions;
  GOAPGoal* _curGoal = nullptr;
  GOAPPlan _plan;
  ::Daruvex::AI::GOAP::WorldState* worldState_;
};

}  // namespace Daruvex::AI::GOAP
