#pragma once
// The plan under way: the actions that lead to the current goal, run one after another. Each
// finished action writes its effects into the world state and hands over to the next at once.
#include <vector>

#include "framework/ai/goap/GOAPAStarBase.h"
#include "framework/ai/goap/GOAPAction.h"
#include "framework/ai/goap/GOAPGoal.h"
#include "framework/ai/goap/WorldState.h"
#include "framework/foundation/collection/FifoQueue.h"

namespace Daruvex::AI::GOAP {

class GOAPPlan {
 public:
  // A search may hold this many open nodes before it gives up.
  static constexpr int kMaxOpenNodes = 100;

  // The search must outlive the plan.
  explicit GOAPPlan(GOAPAStarBase& astar) : _astar(&astar) {}

  // The state the plan reads and writes; null until the first Build and after Reset.
  WorldState* CurWorldState() const { return curWorldState_; }
  // The queued actions, the running one first.
  const Collection::FifoQueue<GOAPAction*>& Steps() const { return steps; }

  // Drops the queued actions (each gets OnExit, entered or not), plans anew for `goal` and
  // enters the first action of the new plan. `curWS` must outlive the plan's use of it.
  void Build(WorldState& curWS, GOAPGoal& goal);
  void OnUpdate();
  bool IsEmpty() const { return steps.Empty(); }
  // The running action gave up.
  bool IsAborted() const;
  // Forgets the state and the queued actions, without OnExit.
  void Reset();

 private:
  void BuildPlan(GOAPGoal& goal);

  Collection::FifoQueue<GOAPAction*> steps;
  GOAPAStarBase* _astar;
  std::vector<GOAPAction*> _path;
  WorldState* curWorldState_ = nullptr;
};

}  // namespace Daruvex::AI::GOAP
