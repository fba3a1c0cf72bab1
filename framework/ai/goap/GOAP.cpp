/*
 * Each update first drops a current goal that has ended, then looks for the top goal and switches
 * to it, refills its empty plan or simply runs on. Goals, searches and Reset all work on the one
 * world state held by pointer.
 */
#include "framework/ai/goap/GOAP.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Daruvex::AI::GOAP {

GOAP::GOAP(::Daruvex::AI::GOAP::WorldState& ws, std::vector<GOAPGoal*> goals, std::vector<GOAPAction*> actions,
           GOAPAStarBase& astar)
    : _goals(std::move(goals)), _actions(std::move(actions)), _plan(astar), worldState_(&ws) {
  // Nulls go first, as the loops here and in later calls use the pointers unchecked.
  std::erase(_goals, nullptr);
  std::erase(_actions, nullptr);
  for (GOAPGoal* goal : _goals) {
    if (!goalsMap.emplace(goal->GOAPGoalType(), goal).second) {
      throw std::logic_error("GOAP: two goals of type " + std::to_string(goal->GOAPGoalType()));
    }
  }
}

GOAPGoal* GOAP::FindTopGoal() {
  GOAPGoal* top = nullptr;
  float best = -1.0f;
  for (GOAPGoal* goal : _goals) {
    if (goal->InCD()) continue;
    const float weight = goal->GetWeight(*worldState_);
    if (weight > best) {
      best = weight;
      top = goal;
    }
  }
  return top;
}

void GOAP::ExitCurrentGoal(bool replaced) {
  _curGoal->OnExit(*worldState_);
  // Runs before the pointer is cleared, so CurGoal still gives the exiting goal inside the
  // callback.
  if (onGoalExit) onGoalExit(replaced);
  _curGoal = nullptr;
}

void GOAP::OnUpdate() {
  if (_curGoal != nullptr && (_curGoal->IsAborted() || _curGoal->IsFinished(*worldState_) || _plan.IsAborted())) {
    ExitCurrentGoal(false);
  }
  GOAPGoal* top = FindTopGoal();
  if (top != nullptr && !top->IsFinished(*worldState_)) {
    if (top != _curGoal) {
      if (_curGoal != nullptr) ExitCurrentGoal(true);
      _curGoal = top;
      // Every action is told of the goal before the search, and the goal is entered only once its
      // plan is built.
      for (GOAPAction* action : _actions) action->BeforeBuildPlan(*top);
      _plan.Build(*worldState_, *top);
      top->OnEnter(*worldState_);
    } else if (_plan.IsEmpty()) {
      _plan.Build(*worldState_, *_curGoal);
    }
    _plan.OnUpdate();
  } else if (_curGoal != nullptr) {
    // No goal is on top, or the top one is already met, so the current goal carries on with its
    // plan.
    _plan.OnUpdate();
  }
}

void GOAP::Reset() {
  worldState_->Clear();
  _plan.Reset();
  // The goal is dropped without OnExit or onGoalExit.
  _curGoal = nullptr;
  for (GOAPGoal* goal : _goals) goal->Reset();
  for (GOAPAction* action : _actions) action->Reset();
}

}  // namespace Daruvex::AI::GOAP
