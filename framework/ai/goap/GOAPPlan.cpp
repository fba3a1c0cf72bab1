/*
 * Queues the actions found by the search and runs the front one until it finishes. Build empties
 * the old queue before it searches, so effects that dropped actions write on exit already count in
 * the new plan's starting state. A failed search leaves the queue empty.
 */
#include "framework/ai/goap/GOAPPlan.h"

#include <fmt/format.h>

#include <typeinfo>

#include "engine/core/Log.h"
#include "framework/foundation/pattern/TypeName.h"

namespace Daruvex::AI::GOAP {

using SEARCH::AStarResultCode;

void GOAPPlan::Build(WorldState& curWS, GOAPGoal& goal) {
  // Must be set before BuildPlan, which dereferences it.
  curWorldState_ = &curWS;
  while (!steps.Empty()) steps.Pop()->OnExit(curWS);
  BuildPlan(goal);
  if (!steps.Empty()) steps.At(0)->OnEnter();
}

void GOAPPlan::BuildPlan(GOAPGoal& goal) {
  const AStarResultCode result = _astar->FindPath(goal, *curWorldState_, _path, kMaxOpenNodes);
  switch (result) {
    case AStarResultCode::SUCCESS:
      for (GOAPAction* action : _path) steps.Push(action);
      break;
    case AStarResultCode::FAIL_NO_WAY:
      engine::Log::Info(fmt::format("寻路失败！无法获得goalType = {0}的路径。", Pattern::SimpleNameOf(typeid(goal))));
      break;
    case AStarResultCode::FAIL_OVERLOAD:
      engine::Log::Info(fmt::format("寻路失败！在寻找goalType = {0}的路径时open列表元素个数超过上限{1}。",
                                    Pattern::SimpleNameOf(typeid(goal)), kMaxOpenNodes));
      break;
    case AStarResultCode::NONE:
      break;
  }
}

void GOAPPlan::OnUpdate() {
  if (steps.Empty()) return;
  GOAPAction* action = steps.At(0);
  action->OnUpdate();
  if (!action->IsFinished()) return;
  // The effects go in before OnExit, so an override sees them in the state it receives.
  action->ApplyWorldStateEffect(*curWorldState_);
  action->OnExit(*curWorldState_);
  // Popped only after OnExit; the next action enters in this same update but gets its first
  // OnUpdate in the next one.
  steps.Pop();
  if (!steps.Empty()) steps.At(0)->OnEnter();
}

bool GOAPPlan::IsAborted() const { return !steps.Empty() && steps.At(0)->IsAborted(); }

void GOAPPlan::Reset() {
  curWorldState_ = nullptr;
  steps.Clear();
}

}  // namespace Daruvex::AI::GOAP
