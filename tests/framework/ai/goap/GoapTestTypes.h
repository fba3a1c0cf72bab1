#pragma once
// Actions and goals for the planner tests: an action finishes after a set number of updates and
// writes what happens to it into a shared journal; a goal has a set weight and cool-down.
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

}  // namespace goap_test
