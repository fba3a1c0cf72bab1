#pragma once
// A leaf that returns a scripted list of statuses (the last one repeats) and counts its steps.
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/ai/BehaviorTree.h"
#include "framework/ai/Task.h"

namespace Daruvex::AI::BT::testing {

class ScriptedTask : public Task {
 public:
  ScriptedTask() = default;
  explicit ScriptedTask(std::initializer_list<TaskStatus> script) : script_(script) {}

  void SetScript(std::initializer_list<TaskStatus> script) {
    script_ = script;
    next_ = 0;
  }
  void SetPriority(float p) { priority_ = p; }

  void OnAwake() override { ++awakes; }
  void OnStart() override { ++starts; }
  void OnEnd() override { ++ends; }
  TaskStatus Run() override {
    ++runs;
    if (script_.empty()) return TaskStatus::SUCCESS;
    TaskStatus s = script_[next_ < script_.size() ? next_ : script_.size() - 1];
    ++next_;
    return s;
  }
  float GetPriority() override { return priority_; }

  int awakes = 0, starts = 0, runs = 0, ends = 0;

 private:
  std::vector<TaskStatus> script_;
  std::size_t next_ = 0;
  float priority_ = 0.0f;
};

// Adds a scripted leaf to `tree` at editor x position `x`.
inline ScriptedTask* AddLeaf(BehaviorTree& tree, std::initializer_list<TaskStatus> script, float x = 0.0f) {
  auto* leaf = tree.CreateTask<ScriptedTask>();
  leaf->SetScript(script);
  leaf->nodeData.pos.x = x;
  return leaf;
}

}  // namespace Daruvex::AI::BT::testing
