/*
 * Checks how composite and decorator tasks turn the statuses of their children into their own,
 * using leaves that follow a script. Tables cover the list composites, the decorators and
 * conditionals with a wrong number of children; single tests cover forced ends, branching, expiry
 * and child order. Most tests create nodes in a BehaviorTree, attach leaves, call OnUpdate on the
 * node itself as one tick, and then compare statuses with the counters kept by the leaves. IfElse
 * and While are awakened after their children are attached and before the first tick.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ScriptedTask.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "framework/ai/Decorators.h"
#include "framework/ai/IfElse.h"
#include "framework/ai/ListShuffle.h"
#include "framework/ai/ParallelSelector.h"
#include "framework/ai/ParallelSequence.h"
#include "framework/ai/Repeater.h"
#include "framework/ai/Selector.h"
#include "framework/ai/Sequence.h"
#include "framework/ai/While.h"

namespace Daruvex::AI::BT {
namespace {

using testing::AddLeaf;
using testing::ScriptedTask;
constexpr auto S = TaskStatus::SUCCESS;
constexpr auto F = TaskStatus::FAILURE;
constexpr auto R = TaskStatus::RUNNING;
constexpr auto I = TaskStatus::IGNORED;
constexpr auto N = TaskStatus::NONE;
constexpr auto E = TaskStatus::ERROR;

using Script = std::vector<TaskStatus>;

// One composite with its scripted children. A child's script advances with its own run steps, not
// with the ticks of the composite, so a child that is skipped keeps its place. The last entry
// repeats once the script is used up.
struct ListCase {
  const char* name;
  std::function<ParentTask*(BehaviorTree&)> make;
  std::vector<Script> children;  // statuses per tick of each child
  Script results;                // composite result per tick
  std::vector<int> runs;         // run steps of each child over all ticks
};

// Gives a factory instead of a task, because the case tables are built before any tree exists. The
// task is created in, and owned by, the tree of the test that calls it.
template <class T>
std::function<ParentTask*(BehaviorTree&)> Make() {
  return [](BehaviorTree& tree) -> ParentTask* { return tree.CreateTask<T>(); };
}

class ListComposite : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListComposite, ResultsAndTickedChildren) {
  const ListCase& c = GetParam();
  BehaviorTree tree;
  ParentTask* composite = c.make(tree);
  std::vector<ScriptedTask*> leaves;
  for (std::size_t i = 0; i < c.children.size(); ++i) {
    auto* leaf = tree.CreateTask<ScriptedTask>();
    // Children are kept sorted by x, so x = index makes the list order match the order in the
    // table.
    leaf->nodeData.pos.x = static_cast<float>(i);
    leaves.push_back(leaf);
    composite->AddChild(leaf);
  }
  // Each child's script is consumed one entry per run step it gets.
  for (std::size_t tick = 0; tick < c.results.size(); ++tick) {
    for (std::size_t i = 0; i < leaves.size(); ++i) {
      const Script& s = c.children[i];
      // With script {R, S} the child gets R while its runs is 0 and S from then on; the min holds
      // the index at the last entry. The leaf receives just this one status per tick, so its own
      // script position plays no part.
      TaskStatus st = s[std::min(static_cast<std::size_t>(leaves[i]->runs), s.size() - 1)];
      leaves[i]->SetScript({st});
    }
    EXPECT_EQ(composite->OnUpdate(), c.results[tick]) << "tick " << tick;
  }
  for (std::size_t i = 0; i < leaves.size(); ++i) EXPECT_EQ(leaves[i]->runs, c.runs[i]) << "child " << i;
}

// In SequenceResumesTheRunningChild, tick 0 runs child 0 (S) and child 1 (R), giving R; tick 1
// resumes child 1 (S) and goes on to child 2 (S), giving S, hence runs 1, 2, 1. The parallel nodes
// differ in what they repeat: ParallelSelector ticks its failed child again in all three ticks (3,
// 3), while ParallelSequence leaves succeeded children alone (1, 2, 3). Composites without
// children report IGNORED, not SUCCESS.
INSTANTIATE_TEST_SUITE_P(
    Composites, ListComposite,
    ::testing::Values(
        ListCase{"SequenceSuccessThenIgnored", Make<Sequence>(), {{S}, {I}}, {I}, {1, 1}},
        ListCase{"SequenceAllIgnored", Make<Sequence>(), {{I}, {I}}, {I}, {1, 1}},
        ListCase{"SequenceStopsAtFailure", Make<Sequence>(), {{S}, {F}, {S}}, {F}, {1, 1, 0}},
        ListCase{"SequenceNoneAndErrorGoOn", Make<Sequence>(), {{N}, {E}, {S}}, {S}, {1, 1, 1}},
        ListCase{"SequenceLastNoneIsTheResult", Make<Sequence>(), {{S}, {N}}, {N}, {1, 1}},
        ListCase{"SequenceResumesTheRunningChild", Make<Sequence>(), {{S}, {R, S}, {S}}, {R, S}, {1, 2, 1}},
        ListCase{"SelectorResumesTheRunningChild", Make<Selector>(), {{F}, {R, F}, {S}}, {R, S}, {1, 2, 1}},
        ListCase{"SelectorStopsAtSuccess", Make<Selector>(), {{F}, {S}, {S}}, {S}, {1, 1, 0}},
        ListCase{"SelectorNoneAndErrorGoOn", Make<Selector>(), {{N}, {E}, {F}}, {F}, {1, 1, 1}},
        ListCase{"SelectorMasksAFailureBehindIgnored", Make<Selector>(), {{F}, {I}}, {I}, {1, 1}},
        ListCase{"ParallelSelectorSuccessWins", Make<ParallelSelector>(), {{R}, {S}}, {S}, {1, 1}},
        ListCase{"ParallelSelectorTicksAllEveryTime", Make<ParallelSelector>(), {{F}, {R, R, S}}, {R, R, S},
                 {3, 3}},
        ListCase{"ParallelSelectorAllIgnored", Make<ParallelSelector>(), {{I}, {I}}, {I}, {1, 1}},
        ListCase{"ParallelSelectorFailure", Make<ParallelSelector>(), {{F}, {I}}, {F}, {1, 1}},
        ListCase{"ParallelSequenceSkipsSucceededChildren", Make<ParallelSequence>(), {{S}, {R, S}, {R, R, S}},
                 {R, R, S}, {1, 2, 3}},
        ListCase{"ParallelSequenceFailureWins", Make<ParallelSequence>(), {{R}, {F}}, {F}, {1, 1}},
        ListCase{"ParallelSequenceAllIgnored", Make<ParallelSequence>(), {{I}, {I}}, {I}, {1, 1}},
        ListCase{"EmptySequence", Make<Sequence>(), {}, {I}, {}},
        ListCase{"EmptyParallelSequence", Make<ParallelSequence>(), {}, {I}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParallelSelector, ForceEndsTheRunningChildOnSuccess) {
  BehaviorTree tree;
  auto* par = tree.CreateTask<ParallelSelector>();
  // x = 0 puts this leaf before the winner, so it is already RUNNING when the success is found and
  // has to be ended. The forced end leaves it at FAILURE after a single OnEnd.
  ScriptedTask* running = AddLeaf(tree, {R}, 0);
  ScriptedTask* winner = AddLeaf(tree, {S}, 1);
  par->AddChild(running);
  par->AddChild(winner);
  EXPECT_EQ(par->OnUpdate(), S);
  EXPECT_EQ(running->Status(), F);
  EXPECT_EQ(running->ends, 1);
  EXPECT_TRUE(running->turnOver);
}

TEST(ParallelSequence, ForceEndsTheRunningChildOnFailure) {
  BehaviorTree tree;
  auto* par = tree.CreateTask<ParallelSequence>();
  // Ticked first, as its x is lower, so it is in progress when the second child fails.
  ScriptedTask* running = AddLeaf(tree, {R}, 0);
  par->AddChild(running);
  par->AddChild(AddLeaf(tree, {F}, 1));
  EXPECT_EQ(par->OnUpdate(), F);
  EXPECT_EQ(running->Status(), F);
  EXPECT_EQ(running->ends, 1);
}

// One decorator, the status its child returns in a single tick, and the status the decorator makes
// of it.
struct DecoratorCase {
  const char* name;
  std::function<ParentTask*(BehaviorTree&)> make;
  TaskStatus child;
  TaskStatus result;
};

class DecoratorTable : public ::testing::TestWithParam<DecoratorCase> {};

TEST_P(DecoratorTable, MapsTheChildStatus) {
  const DecoratorCase& c = GetParam();
  BehaviorTree tree;
  ParentTask* deco = c.make(tree);
  ScriptedTask* leaf = AddLeaf(tree, {c.child});
  deco->AddChild(leaf);
  EXPECT_EQ(deco->OnUpdate(), c.result);
  // Decorators never end a running child themselves.
  EXPECT_EQ(leaf->ends, c.child == R ? 0 : 1);
}

// Inverter swaps SUCCESS and FAILURE and reports RUNNING for the rest of the statuses listed, so
// an IGNORED child keeps it running. ReturnSuccess and ReturnFailure replace even RUNNING, which
// lets the parent go on while the child is unfinished. The Until decorators stay RUNNING until
// their one status arrives, whereas Repeater passes on both SUCCESS and FAILURE.
INSTANTIATE_TEST_SUITE_P(
    Decorators, DecoratorTable,
    ::testing::Values(DecoratorCase{"InverterSuccess", Make<Inverter>(), S, F},
                      DecoratorCase{"InverterFailure", Make<Inverter>(), F, S},
                      DecoratorCase{"InverterRunning", Make<Inverter>(), R, R},
                      DecoratorCase{"InverterIgnoredHangs", Make<Inverter>(), I, R},
                      DecoratorCase{"InverterError", Make<Inverter>(), E, R},
                      DecoratorCase{"ReturnSuccessOverRunning", Make<ReturnSuccess>(), R, S},
                      DecoratorCase{"ReturnSuccessOverFailure", Make<ReturnSuccess>(), F, S},
                      DecoratorCase{"ReturnFailureOverRunning", Make<ReturnFailure>(), R, F},
                      DecoratorCase{"ReturnFailureOverSuccess", Make<ReturnFailure>(), S, F},
                      DecoratorCase{"UntilFailureFailure", Make<UntilFailure>(), F, F},
                      DecoratorCase{"UntilFailureSuccess", Make<UntilFailure>(), S, R},
                      DecoratorCase{"UntilFailureIgnoredHangs", Make<UntilFailure>(), I, R},
                      DecoratorCase{"UntilSuccessSuccess", Make<UntilSuccess>(), S, S},
                      DecoratorCase{"UntilSuccessFailure", Make<UntilSuccess>(), F, R},
                      DecoratorCase{"RepeaterPassesSuccess", Make<Repeater>(), S, S},
                      DecoratorCase{"RepeaterPassesFailure", Make<Repeater>(), F, F},
                      DecoratorCase{"RepeaterIgnoredKeepsRunning", Make<Repeater>(), I, R}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Decorator, WithoutChildIsIgnored) {
  BehaviorTree tree;
  EXPECT_EQ(tree.CreateTask<Inverter>()->OnUpdate(), I);
  EXPECT_EQ(tree.CreateTask<Repeater>()->OnUpdate(), I);
}

// ---- IfElse and While ---------------------------------------------------------------------

TEST(IfElse, FailingConditionWithoutElseFailsThenReturnsNoneInTheSameTurn) {
  BehaviorTree tree;
  auto* ifElse = tree.CreateTask<IfElse>();
  ScriptedTask* cond = AddLeaf(tree, {F}, 0);
  ScriptedTask* then = AddLeaf(tree, {S}, 1);
  ifElse->AddChild(cond);
  ifElse->AddChild(then);
  ifElse->OnAwake();
  EXPECT_EQ(ifElse->OnUpdate(), F);
  // The second tick runs neither child: the condition stays at one run, and with no else branch to
  // take the node returns NONE.
  EXPECT_EQ(ifElse->OnUpdate(), N);
  EXPECT_EQ(cond->runs, 1);
  EXPECT_EQ(then->runs, 0);
}

TEST(IfElse, DecidedConditionIsNotTickedAgainInTheTurn) {
  BehaviorTree tree;
  auto* ifElse = tree.CreateTask<IfElse>();
  ScriptedTask* cond = AddLeaf(tree, {S}, 0);
  ScriptedTask* then = AddLeaf(tree, {R, S}, 1);
  ScriptedTask* otherwise = AddLeaf(tree, {S}, 2);
  for (Task* t : std::initializer_list<Task*>{cond, then, otherwise}) ifElse->AddChild(t);
  ifElse->OnAwake();
  // Tick one runs the condition (S) and then the second child (R); tick two resumes the second
  // child alone. That gives one run for the condition and two for the branch.
  EXPECT_EQ(ifElse->OnUpdate(), R);
  EXPECT_EQ(ifElse->OnUpdate(), S);
  EXPECT_EQ(cond->runs, 1);
  EXPECT_EQ(then->runs, 2);
  EXPECT_EQ(otherwise->runs, 0);
}

TEST(IfElse, FailingConditionRunsTheElseBranch) {
  BehaviorTree tree;
  auto* ifElse = tree.CreateTask<IfElse>();
  // Created first, but x = 2 makes it the third child, and the third child is the else branch.
  ScriptedTask* otherwise = AddLeaf(tree, {S}, 2);
  ifElse->AddChild(AddLeaf(tree, {F}, 0));
  ifElse->AddChild(AddLeaf(tree, {S}, 1));
  ifElse->AddChild(otherwise);
  ifElse->OnAwake();
  EXPECT_EQ(ifElse->OnUpdate(), S);
  EXPECT_EQ(otherwise->runs, 1);
}

TEST(IfElse, ConditionStillRunningOrIgnored) {
  BehaviorTree tree;
  auto* ifElse = tree.CreateTask<IfElse>();
  // The first tick gets R and the second I, and the IfElse passes both on without deciding on a
  // branch.
  ScriptedTask* cond = AddLeaf(tree, {R, I}, 0);
  ifElse->AddChild(cond);
  ifElse->AddChild(AddLeaf(tree, {S}, 1));
  ifElse->OnAwake();
  EXPECT_EQ(ifElse->OnUpdate(), R);
  EXPECT_EQ(ifElse->OnUpdate(), I);
  // Later ticks of the turn: the IfElse itself is IGNORED now, and the condition is not ticked.
  EXPECT_EQ(ifElse->OnUpdate(), I);
  EXPECT_EQ(cond->runs, 2);
}

// The parameters are whether the node is an IfElse (otherwise a While) and its number of children.
// IfElse works with two or three children and While with two, so the counts used here lie outside
// those ranges.
class BrokenShape : public ::testing::TestWithParam<std::tuple<bool, int>> {};

TEST_P(BrokenShape, ReturnsErrorForTheLifeOfTheTree) {
  const auto [isIfElse, count] = GetParam();
  BehaviorTree tree;
  // With restart on, each update is followed by a new turn, which resets statuses; the ERROR must
  // outlast that.
  tree.btParams.restartOnTurnCompleted = true;
  auto* entry = tree.CreateTask<EntryTask>();
  tree.SetEntry(entry);
  ParentTask* node = isIfElse ? static_cast<ParentTask*>(tree.CreateTask<IfElse>()) : tree.CreateTask<While>();
  entry->AddChild(node);
  std::vector<ScriptedTask*> leaves;
  for (int i = 0; i < count; ++i) {
    leaves.push_back(AddLeaf(tree, {S}, static_cast<float>(i)));
    node->AddChild(leaves.back());
  }
  // The shape is judged here: the node reports ERROR before it has been ticked at all.
  tree.OnAwake();
  EXPECT_EQ(node->Status(), E);
  for (int turn = 0; turn < 3; ++turn) {
    tree.OnUpdate();
    EXPECT_EQ(node->Status(), E) << "turn " << turn;
  }
  for (ScriptedTask* leaf : leaves) EXPECT_EQ(leaf->runs, 0);
}

INSTANTIATE_TEST_SUITE_P(Composites, BrokenShape,
                         ::testing::Values(std::tuple{true, 0}, std::tuple{true, 1}, std::tuple{true, 4},
                                           std::tuple{false, 0}, std::tuple{false, 1}, std::tuple{false, 3}));

TEST(While, ConditionFailingWhileTheBodyRunsEndsTheBody) {
  BehaviorTree tree;
  auto* loop = tree.CreateTask<While>();
  // Unlike IfElse, While runs its condition on every tick. Ticks one and two get S and run the
  // body; tick three gets F, so the body is ended without another run. Hence three condition runs,
  // two body runs, one start and one end.
  ScriptedTask* cond = AddLeaf(tree, {S, S, F}, 0);
  ScriptedTask* body = AddLeaf(tree, {R}, 1);
  loop->AddChild(cond);
  loop->AddChild(body);
  loop->OnAwake();
  EXPECT_EQ(loop->OnUpdate(), R);
  EXPECT_EQ(loop->OnUpdate(), R);
  EXPECT_EQ(loop->OnUpdate(), F);
  EXPECT_EQ(cond->runs, 3);
  EXPECT_EQ(body->runs, 2);
  EXPECT_EQ(body->Status(), F);
  EXPECT_EQ(body->ends, 1);
  EXPECT_EQ(body->starts, 1);
}

TEST(While, BothSucceedingIsSuccess) {
  BehaviorTree tree;
  auto* loop = tree.CreateTask<While>();
  loop->AddChild(AddLeaf(tree, {S}, 0));
  loop->AddChild(AddLeaf(tree, {S}, 1));
  loop->OnAwake();
  EXPECT_EQ(loop->OnUpdate(), S);
}

// ---- Repeater ---------------------------------------------------------------------------------

TEST(Repeater, RunsForItsTimeThenEndsTheChildWithTheExpiryStatus) {
  engine::World world;
  // 0.25 is exact in binary, so adding it up reaches 5.0 without rounding and the tick count below
  // stays exact.
  world.SetFrameDelta(0.25f);
  world.Step();
  BehaviorTree tree;
  // No parameters are set, so the test also fixes the defaults: five seconds, then SUCCESS.
  auto* rep = tree.CreateTask<Repeater>();
  ScriptedTask* leaf = AddLeaf(tree, {R});
  rep->AddChild(leaf);
  const float start = engine::Time::TimeSinceSceneLoad();
  int ticks = 0;
  TaskStatus result = R;
  // The limit of 100 turns a repeater that never expires into a failed check instead of an endless
  // loop.
  while (result == R && ticks < 100) {
    result = rep->OnUpdate();
    if (result == R) {
      EXPECT_LT(engine::Time::TimeSinceSceneLoad() - start, 5.0f);
    }
    world.Step();
    ++ticks;
  }
  EXPECT_EQ(result, S);
  EXPECT_EQ(ticks, 21);  // elapsed 0, 0.25, ..., 5.0: the 21st tick reaches the deadline
  EXPECT_EQ(leaf->Status(), F);
  EXPECT_EQ(leaf->ends, 1);
}

TEST(Repeater, ExpiryStatusComesFromItsParameters) {
  engine::World world;
  world.Step();
  BehaviorTree tree;
  auto* rep = tree.CreateTask<Repeater>();
  // With zero time the first tick already meets the deadline. The leaf returns RUNNING, so the
  // FAILURE can come only from the expiry parameter.
  rep->taskParams->time = 0.0f;
  rep->taskParams->returnStatusOnExpire = F;
  rep->AddChild(AddLeaf(tree, {R}));
  EXPECT_EQ(rep->OnUpdate(), F);
}

// ---- Ordering composites ----------------------------------------------------------------------

TEST(PrioritySelector, OrdersByPriorityAtStartOnly) {
  BehaviorTree tree;
  auto* sel = tree.CreateTask<PrioritySelector>();
  ScriptedTask* low = AddLeaf(tree, {F}, 0);
  ScriptedTask* high = AddLeaf(tree, {R, F}, 1);
  ScriptedTask* mid = AddLeaf(tree, {F}, 2);
  low->SetPriority(1);
  high->SetPriority(3);
  mid->SetPriority(2);
  // By x the list is low, high, mid; priorities 1, 3, 2 must turn it into high, mid, low. The
  // first tick stops at high, which is still running.
  for (Task* t : std::initializer_list<Task*>{low, high, mid}) sel->AddChild(t);
  EXPECT_EQ(sel->OnUpdate(), R);
  EXPECT_EQ(sel->Children(), (std::vector<Task*>{high, mid, low}));
  // Priorities change while the first child is resumed: no re-sort.
  low->SetPriority(10);
  // Resumes high (F), then tries mid (F) and low (F) in the old order, so the selector fails and
  // its run is over.
  EXPECT_EQ(sel->OnUpdate(), F);
  EXPECT_EQ(sel->Children(), (std::vector<Task*>{high, mid, low}));
  EXPECT_EQ(mid->runs, 1);
  EXPECT_EQ(low->runs, 1);
  // The next run sorts again.
  EXPECT_EQ(sel->OnUpdate(), F);
  EXPECT_EQ(sel->Children().front(), low);
}

TEST(PrioritySelector, CompositePriorityIsTheSumOfItsChildren) {
  BehaviorTree tree;
  auto* seq = tree.CreateTask<Sequence>();
  ScriptedTask* a = AddLeaf(tree, {S}, 0);
  ScriptedTask* b = AddLeaf(tree, {S}, 1);
  a->SetPriority(1.5f);
  b->SetPriority(2.0f);
  seq->AddChild(a);
  seq->AddChild(b);
  EXPECT_FLOAT_EQ(seq->GetPriority(), 3.5f);
}

// T must be a composite that stops at firstChildResult: SUCCESS for a selector, FAILURE for a
// sequence. The first child then settles the run and the other seven are not needed.
template <class T>
void ExpectShuffledOncePerRun(TaskStatus firstChildResult) {
  BehaviorTree tree;
  auto* node = tree.CreateTask<T>();
  engine::Random random(7);
  // The node keeps a plain pointer to this local generator, so the generator must live through all
  // the ticks below.
  node->random = &random;
  std::vector<ScriptedTask*> leaves;
  for (int i = 0; i < 8; ++i) {
    leaves.push_back(AddLeaf(tree, {firstChildResult}, static_cast<float>(i)));
    node->AddChild(leaves.back());
  }
  // Whichever child comes first runs, and keeps the composite running for two ticks.
  for (ScriptedTask* l : leaves) l->SetScript({R, firstChildResult});
  EXPECT_EQ(node->OnUpdate(), R);
  const std::vector<Task*> order = node->Children();
  // Every child is still there, and the same seed gives the same order.
  std::vector<Task*> sorted = order;
  // Sorting by address serves only to compare which tasks are present, whatever their order.
  std::sort(sorted.begin(), sorted.end());
  std::vector<Task*> expected(leaves.begin(), leaves.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(sorted, expected);
  // Starts from the order the node had before its shuffle, since x rises with the index. A fresh
  // generator with the same seed matches only if the node shuffled once and drew nothing else from
  // its own.
  std::vector<Task*> replay(leaves.begin(), leaves.end());
  engine::Random again(7);
  ShuffleList(replay, again);
  EXPECT_EQ(order, replay);
  // Catches a shuffle that does nothing; it relies on seed 7 not giving the starting order.
  EXPECT_NE(order, std::vector<Task*>(leaves.begin(), leaves.end()));
  // Resuming the running child does not shuffle again.
  node->OnUpdate();
  EXPECT_EQ(node->Children()[0], order[0]);
  // A single start shows that the second tick resumed the child and did not begin it anew.
  EXPECT_EQ(static_cast<ScriptedTask*>(order[0])->starts, 1);
}

TEST(RandomSelector, ShufflesOncePerRunNotOnResume) { ExpectShuffledOncePerRun<RandomSelector>(S); }

TEST(RandomSequence, ShufflesOncePerRunNotOnResume) { ExpectShuffledOncePerRun<RandomSequence>(F); }

}  // namespace
}  // namespace Daruvex::AI::BT
