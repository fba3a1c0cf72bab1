#pragma once
// One fact of a world state (bit and value), and the same fact as an action's effect or a goal's
// condition with the flag that says what happens to it when the action or goal ends.

namespace Daruvex::AI::GOAP {

struct WorldStateBitData {
  int bit = 0;
  bool val = false;
};

struct WorldStateBitDataAction {
  WorldStateBitDataAction(int bit, bool val, bool applyActionEffectOnActionExit)
      : worldStateBitData{bit, val}, applyActionEffectOnActionExit(applyActionEffectOnActionExit) {}
  WorldStateBitData worldStateBitData;
  // The action's effects are written when it exits, even when it did not finish.
  bool applyActionEffectOnActionExit = false;
};

struct WorldStateBitDataGoal {
  WorldStateBitDataGoal(int bit, bool val, bool cancelGoalEffectOnGoalExit)
      : worldStateBitData{bit, val}, cancelGoalEffectOnGoalExit(cancelGoalEffectOnGoalExit) {}
  WorldStateBitData worldStateBitData;
  // The fact is turned to its opposite when the goal exits.
  bool cancelGoalEffectOnGoalExit = false;
};

}  // namespace Daruvex::AI::GOAP
