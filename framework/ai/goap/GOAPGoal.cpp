/*
 * Tests a goal's facts against a world state, writes them into it, and tracks progress and
 * cool-down. OnExit sets the end time that InCD later compares with the same scene clock.
 */
#include "framework/ai/goap/GOAPGoal.h"

#include <utility>

#include "engine/core/Clock.h"

namespace Daruvex::AI::GOAP {

GOAPGoal::GOAPGoal(int goalType, std::vector<WorldStateBitDataGoal> goalProps)
    : _goalProps(std::move(goalProps)), goapGoalType_(goalType) {}

void GOAPGoal::OnEnter(WorldState& /*ws*/) { inProgress_ = true; }

void GOAPGoal::OnExit(WorldState& ws) {
  for (const WorldStateBitDataGoal& p : _goalProps) {
    // Facts without the flag stay as they are after the goal ends.
    if (p.cancelGoalEffectOnGoalExit) ws.Set(p.worldStateBitData.bit, !p.worldStateBitData.val);
  }
  // An exit at 12 s with a GetCD of 5 stores 17; InCD is false again from 17 exactly.
  _nextActiveTimer = engine::Time::TimeSinceSceneLoad() + GetCD();
  inProgress_ = false;
}

bool GOAPGoal::IsFinished(const WorldState& ws) const {
  for (const WorldStateBitDataGoal& p : _goalProps) {
    if (ws.Get(p.worldStateBitData.bit) != p.worldStateBitData.val) return false;
  }
  return true;
}

void GOAPGoal::ApplyEffect(WorldState& ws) const {
  for (const WorldStateBitDataGoal& p : _goalProps) ws.Set(p.worldStateBitData.bit, p.worldStateBitData.val);
}

bool GOAPGoal::InCD() const { return _nextActiveTimer > engine::Time::TimeSinceSceneLoad(); }

}  // namespace Daruvex::AI::GOAP
