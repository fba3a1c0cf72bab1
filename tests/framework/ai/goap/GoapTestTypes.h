#pragma once
// Actions and goals for the planner tests: an action finishes after a set number of updates and
// writes what happens to it into a shared journal; a goal has a set weight and cool-down.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/ai/goap/GOAPAction.h"
#include "framework/ai/goap/GOAPGoal.h"

namespace goap_test {

using Daruvex::AI::GOAP::GOAPAction;
using Daruvex::AI::GOAP::GOAPGoal;
using Daruvex::AI::GOAP::WorldState;
using Daruvex::AI::GOAP::WorldStateBitData;
using Daruvex::AI::GOAP::WorldStateBitDataAction;
using Daruvex::AI::GOAP::WorldStateBitDataGoal;

using Journal = std::vector<std::string>;

class StepAction : public GOAPAction {
 public:
  StepAction(std::string name, std::vector<WorldStateBitData> pre, std::vector<WorldStateBitDataAction> effects,
             Journal* journal = nullptr)
      : GOAPAction(0, std::move(pre), std::move(effects)), name(std::move(name)), journal_(journal) {}

  void OnEnter() override {
    updates = 0;
    Write("enter ");
  }
  void OnExit(WorldState& ws) override {
    Write("exit ");
    GOAPAction::OnExit(ws);
  }
  void OnUpdate() override { ++updates; }
  bool IsFinished() override { return updates >= updatesToFinish; }
  bool IsAborted() override { return aborted; }
  void BeforeBuildPlan(GOAPGoal&) override { Write("before "); }
  void Reset() override { Write("reset "); }

  std::string name;
  int updatesToFinish = 1;
  int updates = 0;
  bool aborted = false;

 private:
  void Write(const char* what) {
    if (journal_) journal_->push_back(what + name);
  }
  Journal* journal_;
};

class WeightedGoal : public GOAPGoal {
 public:
  WeightedGoal(int type, std::vector<WorldStateBitDataGoal> props, float weight = 1.0f, float cd = 0.0f)
      : GOAPGoal(type, std::move(props)), weight(weight), cd(cd) {}
  float GetWeight(const WorldState&) override { return weight; }
  float GetCD() override { return cd; }
  bool IsAborted() override { return aborted; }
  void Reset() override { ++resets; }
  void CoolUntil(float sceneTime) { _nextActiveTimer = sceneTime; }

  float weight;
  float cd;
  bool aborted = false;
  int resets = 0;
};

// Actions that need nothing and do nothing: every one is open to the search at every step.
struct IdleActions {
  explicit IdleActions(int count) {
    for (int i = 0; i < count; ++i) {
      owned.push_back(std::make_unique<StepAction>("idle", std::vector<WorldStateBitData>{},
                                                   std::vector<WorldStateBitDataAction>{}));
      actions.push_back(owned.back().get());
    }
  }
  std::vector<std::unique_ptr<StepAction>> owned;
  std::vector<GOAPAction*> actions;
};

}  // namespace goap_test
