/*
 * Pins down the rules that composites and trees build on: which steps a tick runs, what a forced
 * end does, how turns finish and restart, and how a tree links and owns its nodes. Bare leaves are
 * ticked directly first; later tests go through BehaviorTree::OnUpdate, which reaches the leaves
 * from the entry task. The leaf counters show which steps ran. Statuses stay on the nodes between
 * ticks, and a restarted turn clears them.
 */
#include <gtest/gtest.h>

#include "ScriptedTask.h"
#include "framework/ai/BehaviorTree.h"
#include "framework/ai/Decorators.h"
#include "framework/ai/EntryTask.h"
#include "framework/ai/Sequence.h"

namespace Daruvex::AI::BT {
namespace {

using testing::AddLeaf;
using testing::ScriptedTask;
constexpr auto S = TaskStatus::SUCCESS;
constexpr auto F = TaskStatus::FAILURE;
constexpr auto R = TaskStatus::RUNNING;
constexpr auto I = TaskStatus::IGNORED;
constexpr auto N = TaskStatus::NONE;

// Results are listed apart from the script because they can differ: after IGNORED the later script
// entries are not used.
struct TickCase {
  const char* name;
  std::vector<TaskStatus> script;  // one per tick
  std::vector<TaskStatus> results;
  int starts, runs, ends;
};

class TickRule : public ::testing::TestWithParam<TickCase> {};

TEST_P(TickRule, StepsFollowTheStatuses) {
  const TickCase& c = GetParam();
  ScriptedTask leaf;
  for (std::size_t i = 0; i < c.script.size(); ++i) {
    // SetScript replaces only the script; status and counters carry over from tick to tick, which
    // is what the case tests.
    leaf.SetScript({c.script[i]});
    EXPECT_EQ(leaf.OnUpdate(), c.results[i]) << "tick " << i;
  }
  EXPECT_EQ(leaf.starts, c.starts);
  EXPECT_EQ(leaf.runs, c.runs);
  EXPECT_EQ(leaf.ends, c.ends);
}

// {S, F} finishes in both ticks, so the second starts anew: 2 starts, 2 runs, 2 ends. {I, S, S}
// runs once and then stays IGNORED. {N, R} ends after NONE, then starts again and is still
// running: 2 starts, 1 end.
INSTANTIATE_TEST_SUITE_P(Task, TickRule,
                         ::testing::Values(TickCase{"RunRunSucceed", {R, R, S}, {R, R, S}, 1, 3, 1},
                                           TickCase{"FinishedThenTickedAgainStartsAgain", {S, F}, {S, F}, 2, 2, 2},
                                           TickCase{"IgnoredMakesNoMoreCalls", {I, S, S}, {I, I, I}, 1, 1, 1},
                                           TickCase{"NoneCountsAsFinished", {N, R}, {N, R}, 2, 2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ForceEndCase {
  TaskStatus before;
  TaskStatus after;
  int ends;
  bool turnOver;
};

class ForceEnd : public ::testing::TestWithParam<ForceEndCase> {};

TEST_P(ForceEnd, OnlyARunningNodeIsEnded) {
  const ForceEndCase& c = GetParam();
  ScriptedTask leaf({c.before});
  leaf.OnUpdate();
  // A leaf that finished in its tick has already counted an end, so only the difference belongs to
  // ForceEnd.
  const int endsBefore = leaf.ends;
  leaf.ForceEnd();
  EXPECT_EQ(leaf.Status(), c.after);
  EXPECT_EQ(leaf.ends - endsBefore, c.ends);
  EXPECT_EQ(leaf.turnOver, c.turnOver);
}

// Only RUNNING changes, to FAILURE with one OnEnd; turnOver is set in all four cases, finished or
// not.
INSTANTIATE_TEST_SUITE_P(Task, ForceEnd,
                         ::testing::Values(ForceEndCase{N, N, 0, true}, ForceEndCase{S, S, 0, true},
                                           ForceEndCase{F, F, 0, true}, ForceEndCase{R, F, 1, true}));

TEST(ForceEnd, NeverTickedNodeIsUntouched) {
  ScriptedTask leaf;
  leaf.ForceEnd();
  EXPECT_EQ(leaf.Status(), N);
  EXPECT_EQ(leaf.ends, 0);
}

TEST(ForceEnd, ParentEndsRunningChildrenInListOrderThenItself) {
  BehaviorTree tree;
  std::vector<std::string> order;
  struct Recording : ScriptedTask {
    std::vector<std::string>* order = nullptr;
    std::string name;
    void OnEnd() override {
      ScriptedTask::OnEnd();
      order->push_back(name);
    }
  };
  // Ticks all its children and stays RUNNING whatever they return, so it is still in progress when
  // ForceEnd is called.
  struct RecordingParallel : ParentTask {
    std::vector<std::string>* order = nullptr;
    TaskStatus Run() override {
      for (Task* c : _children) c->OnUpdate();
      return R;
    }
    void OnEnd() override { order->push_back("parent"); }
  };
  auto* parent = tree.CreateTask<RecordingParallel>();
  parent->order = &order;
  const char* names[] = {"a", "b", "c"};
  TaskStatus scripts[] = {R, S, R};
  for (int i = 0; i < 3; ++i) {
    auto* leaf = tree.CreateTask<Recording>();
    leaf->order = &order;
    leaf->name = names[i];
    leaf->SetScript({scripts[i]});
    leaf->nodeData.pos.x = static_cast<float>(i);
    parent->AddChild(leaf);
  }
  parent->OnUpdate();
  order.clear();  // "b" ended by its own tick
  parent->ForceEnd();
  // "b" had succeeded and is skipped, keeping its SUCCESS; "a" and "c" were running and end before
  // the parent does.
  EXPECT_EQ(order, (std::vector<std::string>{"a", "c", "parent"}));
  EXPECT_EQ(parent->Status(), F);
  EXPECT_EQ(parent->Children()[1]->Status(), S);
}

TEST(TurnRule, EntryWithoutChildIsIgnoredAndTheTreeGoesIdle) {
  BehaviorTree tree;
  tree.SetEntry(tree.CreateTask<EntryTask>());
  tree.OnAwake();
  tree.OnUpdate();
  EXPECT_EQ(tree.Entry()->Status(), I);
  EXPECT_TRUE(tree.IsUnactive());
  // Set by hand as a marker: another tick of the entry would turn it back into IGNORED.
  tree.Entry()->SetStatus(N);
  tree.OnUpdate();
  EXPECT_EQ(tree.Entry()->Status(), N) << "an idle tree is not ticked";
}

TEST(TurnRule, WithoutRestartTheTreeStaysIdleAfterOneTurn) {
  BehaviorTree tree;
  auto* entry = tree.CreateTask<EntryTask>();
  tree.SetEntry(entry);
  ScriptedTask* leaf = AddLeaf(tree, {R, S});
  entry->AddChild(leaf);
  tree.OnUpdate();
  EXPECT_FALSE(tree.IsUnactive());
  tree.OnUpdate();
  EXPECT_TRUE(tree.IsUnactive());
  // The turn ended with the S of the second update, so this third one reaches no task and runs
  // stays at 2.
  tree.OnUpdate();
  EXPECT_EQ(leaf->runs, 2);
  EXPECT_EQ(leaf->Status(), S) << "statuses persist after the turn";
}

TEST(TurnRule, WithRestartEveryFrameIsAFullTurn) {
  BehaviorTree tree;
  tree.btParams.restartOnTurnCompleted = true;
  auto* entry = tree.CreateTask<EntryTask>();
  tree.SetEntry(entry);
  auto* seq = tree.CreateTask<Sequence>();
  entry->AddChild(seq);
  ScriptedTask* a = AddLeaf(tree, {S}, 0);
  ScriptedTask* b = AddLeaf(tree, {S}, 1);
  seq->AddChild(a);
  seq->AddChild(b);
  for (int i = 0; i < 3; ++i) tree.OnUpdate();
  for (ScriptedTask* leaf : {a, b}) {
    EXPECT_EQ(leaf->starts, 3);
    EXPECT_EQ(leaf->runs, 3);
    EXPECT_EQ(leaf->ends, 3);
  }
}

TEST(TurnRule, ResetClearsStatusesSoAnIgnoredNodeRunsInTheNextTurn) {
  BehaviorTree tree;
  tree.btParams.restartOnTurnCompleted = true;
  auto* entry = tree.CreateTask<EntryTask>();
  tree.SetEntry(entry);
  auto* seq = tree.CreateTask<Sequence>();
  entry->AddChild(seq);
  ScriptedTask* ignored = AddLeaf(tree, {I}, 0);
  ScriptedTask* last = AddLeaf(tree, {S}, 1);
  seq->AddChild(ignored);
  seq->AddChild(last);
  tree.OnUpdate();
  // An IGNORED leaf makes no more calls while its status stands, so a second run is possible only
  // because the restart cleared it.
  tree.OnUpdate();
  EXPECT_EQ(ignored->runs, 2);
}

TEST(TurnRule, RunningLeafUnderReturnSuccessIsResumedWithoutANewStart) {
  BehaviorTree tree;
  tree.btParams.restartOnTurnCompleted = true;
  auto* entry = tree.CreateTask<EntryTask>();
  tree.SetEntry(entry);
  auto* deco = tree.CreateTask<ReturnSuccess>();
  entry->AddChild(deco);
  ScriptedTask* leaf = AddLeaf(tree, {R});
  deco->AddChild(leaf);
  tree.OnUpdate();
  // ReturnSuccess reports SUCCESS over a RUNNING leaf, so the turn completes while the leaf is
  // unfinished. Its turnOver stays false, and the next turn resumes it: one start, two runs, no
  // end.
  EXPECT_TRUE(tree.IsTurnCompleted());
  EXPECT_FALSE(leaf->turnOver);
  tree.OnUpdate();
  EXPECT_EQ(leaf->starts, 1);
  EXPECT_EQ(leaf->runs, 2);
  EXPECT_EQ(leaf->ends, 0);
}

TEST(AddChild, OneChildNodesRefuseASecond) {
  BehaviorTree tree;
  auto* entry = tree.CreateTask<EntryTask>();
  auto* deco = tree.CreateTask<Inverter>();
  for (ParentTask* p : std::initializer_list<ParentTask*>{entry, deco}) {
    ScriptedTask* first = AddLeaf(tree, {S}, 5);
    // Its x is lower than that of the first child, so it would sort to the front if it were let
    // in.
    ScriptedTask* second = AddLeaf(tree, {S}, 0);
    EXPECT_EQ(p->AddChild(first), first);
    EXPECT_EQ(p->AddChild(second), nullptr);
    ASSERT_EQ(p->Children().size(), 1u);
    EXPECT_EQ(p->Children()[0], first);
    EXPECT_EQ(second->Parent(), nullptr);
    EXPECT_EQ(first->Parent(), p);
  }
}

TEST(AddChild, ChildrenComeOutSortedByX) {
  BehaviorTree tree;
  auto* seq = tree.CreateTask<Sequence>();
  const float xs[] = {30, -10, 20, 0, 10};
  for (float x : xs) seq->AddChild(AddLeaf(tree, {S}, x));
  std::vector<float> got;
  for (Task* c : seq->Children()) got.push_back(c->nodeData.pos.x);
  EXPECT_EQ(got, (std::vector<float>{-10, 0, 10, 20, 30}));
  // Null is refused by returning null, and the list keeps its five children.
  EXPECT_EQ(seq->AddChild(nullptr), nullptr);
  EXPECT_EQ(seq->Children().size(), 5u);
}

TEST(BehaviorTree, CreateTaskByTypeRefusesNonTasks) {
  BehaviorTree tree;
  EXPECT_EQ(tree.CreateTask(std::make_unique<engine::Reflected>()), nullptr);
  EXPECT_TRUE(tree.Tasks().empty());
  // Passed as a pointer to the base class, so the tree must find out at run time that the object
  // is a Task.
  Task* t = tree.CreateTask(std::unique_ptr<engine::Reflected>(std::make_unique<Sequence>()));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->BT(), &tree);
}

}  // namespace
}  // namespace Daruvex::AI::BT

namespace Daruvex::AI::BT {
namespace {

TEST(BehaviorTree, RemovedTaskLeavesNothingPointingAtIt) {
  BehaviorTree tree;
  auto* entry = tree.CreateTask<EntryTask>();
  tree.SetEntry(entry);
  auto* seq = tree.CreateTask<Sequence>();
  entry->AddChild(seq);
  testing::ScriptedTask* leaf = testing::AddLeaf(tree, {TaskStatus::SUCCESS});
  seq->AddChild(leaf);
  // Removal hands ownership to the caller and cuts the links on both sides: the entry loses its
  // child and the leaf its parent. The leaf itself stays in the tree, so two tasks remain.
  std::unique_ptr<Task> removed = tree.RemoveTask(seq);
  ASSERT_EQ(removed.get(), seq);
  removed.reset();
  EXPECT_TRUE(entry->Children().empty());
  EXPECT_EQ(leaf->Parent(), nullptr);
  EXPECT_EQ(tree.Tasks().size(), 2u);
  // Runs after the removed task is destroyed; the entry, now without a child, reports IGNORED.
  tree.OnUpdate();
  EXPECT_EQ(entry->Status(), TaskStatus::IGNORED);
  // The returned temporary owns the leaf until the full expression ends, so Parent() is read while
  // the leaf still exists.
  EXPECT_EQ(tree.RemoveTask(leaf)->Parent(), nullptr);
}

}  // namespace
}  // namespace Daruvex::AI::BT
