/*
 * Ticks condition and action tasks directly through OnUpdate and checks how they drive the logic
 * object held in taskParams. The logic classes tally their calls in a Counts that lives in the
 * test body, so each expected number shows which steps ran. A tick with a finished result closes
 * the run, while RUNNING leaves it open for the next tick. The waking test instead builds a tree
 * under an entry, to see what OnAwake hands to the logic.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "framework/ai/Action.h"
#include "framework/ai/BehaviorTree.h"
#include "framework/ai/BehaviorTreeAsset.h"
#include "framework/ai/BehaviorTreeReference.h"
#include "framework/ai/Conditional.h"
#include "framework/ai/EntryTask.h"
#include "framework/ai/Sequence.h"

namespace Daruvex::AI::BT {
namespace {

struct Counts {
  int awakes = 0, starts = 0, runs = 0, ends = 0;
};

class CountingCheckImpl : public ConditionalImpl {
 public:
  // Must point at a live Counts before the task is woken or ticked, as the hooks dereference it
  // without a null check.
  Counts* counts = nullptr;
  bool result = true;
  void OnAwake() override { ++counts->awakes; }
  void OnStart() override { ++counts->starts; }
  void OnEnd() override { ++counts->ends; }
  bool Check() override {
    ++counts->runs;
    return result;
  }
};
class CountingCheck : public Conditional<CountingCheckImpl> {};

class CountingMoveImpl : public ActionImpl {
 public:
  Counts* counts = nullptr;
  // Stays RUNNING until a test changes it, so the first tick leaves a run open.
  TaskStatus result = TaskStatus::RUNNING;
  void OnStart() override { ++counts->starts; }
  void OnEnd() override { ++counts->ends; }
  TaskStatus Run() override {
    ++counts->runs;
    return result;
  }
  // Differs from the 0.0f expected of CountingCheck, whose logic has no override, so a match shows
  // that the task asks its logic.
  float GetPriority() override { return 2.5f; }
};
class CountingMove : public Action<CountingMoveImpl> {};

class MarkerComponent : public engine::Component {};

TEST(Conditional, AlwaysTrueSucceedsWithStartCheckAndEndEveryTick) {
  BehaviorTree tree;
  Counts counts;
  auto* cond = tree.CreateTask<CountingCheck>();
  cond->taskParams->counts = &counts;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(cond->OnUpdate(), TaskStatus::SUCCESS);
  EXPECT_EQ(counts.starts, 3);
  EXPECT_EQ(counts.runs, 3);
  EXPECT_EQ(counts.ends, 3);
  cond->taskParams->result = false;
  EXPECT_EQ(cond->OnUpdate(), TaskStatus::FAILURE);
  EXPECT_EQ(cond->GetPriority(), 0.0f);
}

TEST(Action, RunningKeepsItsStartStepFromRunningAgain) {
  BehaviorTree tree;
  Counts counts;
  auto* move = tree.CreateTask<CountingMove>();
  move->taskParams->counts = &counts;
  EXPECT_EQ(move->OnUpdate(), TaskStatus::RUNNING);
  EXPECT_EQ(move->OnUpdate(), TaskStatus::RUNNING);
  move->taskParams->result = TaskStatus::SUCCESS;
  EXPECT_EQ(move->OnUpdate(), TaskStatus::SUCCESS);
  // Tick one starts and runs, tick two only runs, and tick three runs and ends on SUCCESS, giving
  // 1 start, 3 runs and 1 end.
  EXPECT_EQ(counts.starts, 1);
  EXPECT_EQ(counts.runs, 3);
  EXPECT_EQ(counts.ends, 1);
  EXPECT_EQ(move->GetPriority(), 2.5f);
}

TEST(Action, WakingGivesTheLogicTheTreesCharacter) {
  engine::World world;
  engine::SceneObject& npc = world.CreateObject("npc");
  MarkerComponent& marker = npc.AddComponent<MarkerComponent>();
  BehaviorTree tree;
  // Set before OnAwake, since waking is the step expected to pass the character on to the logic.
  tree.SetTransform(&npc.GetTransform());
  auto* entry = tree.CreateTask<EntryTask>();
  tree.SetEntry(entry);
  Counts counts;
  auto* cond = tree.CreateTask<CountingCheck>();
  cond->taskParams->counts = &counts;
  entry->AddChild(cond);
  auto* loose = tree.CreateTask<CountingMove>();  // not under the entry: never woken
  tree.OnAwake();
  EXPECT_EQ(counts.awakes, 1);
  EXPECT_EQ(cond->taskParams->GetTransform(), &npc.GetTransform());
  EXPECT_EQ(cond->taskParams->GetSceneObject(), &npc);
  EXPECT_EQ(cond->taskParams->GetComponent<MarkerComponent>(), &marker);
  // Logic that was not woken has no scene object, and a component lookup on it must give null
  // instead of failing.
  EXPECT_EQ(loose->taskParams->GetSceneObject(), nullptr);
  EXPECT_EQ(loose->taskParams->GetComponent<MarkerComponent>(), nullptr);
}

TEST(Action, ForceEndRunsTheLogicsEndStep) {
  BehaviorTree tree;
  Counts counts;
  auto* move = tree.CreateTask<CountingMove>();
  move->taskParams->counts = &counts;
  // This tick returns RUNNING, so ForceEnd has an open run to close.
  move->OnUpdate();
  move->ForceEnd();
  EXPECT_EQ(counts.ends, 1);
  EXPECT_EQ(move->Status(), TaskStatus::FAILURE);
}

// Covers two ways of lacking a sub-tree: no asset at all, then an asset whose tree was not built.
// The second is ticked twice to show that the failure repeats.
TEST(BehaviorTreeReference, WithoutASubTreeFailsEveryTick) {
  BehaviorTree tree;
  auto* ref = tree.CreateTask<BehaviorTreeReference>();
  EXPECT_EQ(ref->OnUpdate(), TaskStatus::FAILURE);
  ref->externalBTAsset = std::make_shared<BehaviorTreeAsset>("<BehaviorTree/>");  // loaded, never read
  EXPECT_EQ(ref->OnUpdate(), TaskStatus::FAILURE);
  EXPECT_EQ(ref->OnUpdate(), TaskStatus::FAILURE);
}

}  // namespace
}  // namespace Daruvex::AI::BT
