#pragma once
// An action the planner can chain: the facts it needs (preconditions) and the facts it makes
// (effects). Concrete actions derive from it and say when they are finished.
#include <vector>

#include "framework/ai/goap/WorldState.h"
#include "framework/ai/goap/WorldStateBitData.h"

namespace Daruvex::AI::GOAP {

class GOAPGoal;

class GOAPAction {
 public:
  GOAPAction(int actionType, std::vector<WorldStateBitData> WSPrecondition,
             std::vector<WorldStateBitDataAction> WSEffect);
  virtual ~GOAPAction() = default;

  // The user's identifier of the action.
  int GOAPActionType() const { return goapActionType_; }

  virtual void Reset() {}
  virtual int GetCost() { return 0; }
  virtual int GetPrecedence() { return 0; }
  virtual void OnEnter() {}
  // Writes the effects into `ws` when any of them is flagged to apply on exit.
  virtual void OnExit(WorldState& ws);
  virtual void OnUpdate() {}
  virtual bool IsAborted() { return false; }
  virtual bool IsFinished() = 0;
  virtual void BeforeBuildPlan(GOAPGoal& /*goal*/) {}

  // Adds the precondition unless the same bit with the same value is there already.
  void AddWSPrecondition(int bit, bool val);
  // Removes the first precondition with that bit and value.
  void RemoveWSPrecondition(int bit, bool val);
  bool CheckWorldStatePrecondition(const WorldState& ws) const { return ws.Include(_wsPrecondition); }
  // Every effect, in list order, whatever its flag.
  void ApplyWorldStateEffect(WorldState& ws) const;

 protected:
  std::vector<WorldStateBitData> _wsPrecondition;
  std::vector<WorldStateBitDataAction> _wsEffect;

 private:
  int goapActionType_;
};

}  // namespace Daruvex::AI::GOAP
