#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "framework/ai/goap/GOAP.h"
#include "framework/ai/goap/GOAPAStarBase.h"
#include "framework/ai/goap/GOAPPlan.h"
#include "tests/framework/ai/goap/GoapTestTypes.h"

namespace {

using namespace goap_test;
using Daruvex::AI::GOAP::GOAP;
using Daruvex::AI::GOAP::GOAPAStarBase;
using Daruvex::AI::GOAP::GOAPPlan;

std::vector<std::string> Names(const GOAPPlan& plan) {
  std::vector<std::string> names;
  for (int i = 0; i < plan.Steps().Count(); ++i) names.push_back(static_cast<StepAction*>(plan.Steps().At(static_cast<std::size_t>(i)))->name);
  return names;
}

// Facts 0..3. A makes 0, B needs 0 and makes 1, C needs 1 and makes 2, Flag makes 3; C and
// Flag apply their effects on exit. `chain` wants 2 (cool-down 5 s), `flagGoal` wants 3.
class Planner : public ::testing::Test {
 protected:
  void SetUp() override {
    world.SetFrameDelta(0.25f);
    engine::Random::Shared().Seed(1);
  }
  // The planner over the goals given, the actions above and a search over them.
  GOAP& Make(std::vector<GOAPGoal*> goals) {
    goap.reset();
    astar = std::make_unique<GOAPAStarBase>(actions);
    goap = std::make_unique<GOAP>(ws, std::move(goals), actions, *astar);
    return *goap;
  }
  void RunUntil(float t) {
    while (engine::Time::TimeSinceSceneLoad() < t) world.Step();
  }
  std::vector<std::string> Take() {
    std::vector<std::string> lines = std::move(journal);
    journal.clear();
    return lines;
  }

  engine::World world;
  Journal journal;
  StepAction a{"A", {}, {{0, true, false}}, &journal};
  StepAction b{"B", {{0, true}}, {{1, true, false}}, &journal};
  StepAction c{"C", {{1, true}}, {{2, true, true}}, &journal};
  StepAction flag{"Flag", {}, {{3, true, true}}, &journal};
  std::vector<GOAPAction*> actions{&a, &b, &c, &flag};
  WeightedGoal chain{1, {{2, true, false}}, 1.0f, 5.0f};
  WeightedGoal flagGoal{2, {{3, true, false}}, 0.5f};
  WorldState ws{4};
  std::unique_ptr<GOAPAStarBase> astar;
  std::unique_ptr<GOAP> goap;
};

TEST_F(Planner, FindTopGoalTakesTheFirstHeaviestThatIsNotCooling) {
  struct Case {
    const char* what;
    float w0, w1;
    bool cooling0, cooling1;
    int chosen;  // -1: none
  };
  const Case cases[] = {
      {"equal weights: the first", 0.5f, 0.5f, false, false, 0},
      {"the heavier", 0.2f, 0.7f, false, false, 1},
      {"-1 and less are never chosen", -1.0f, -2.0f, false, false, -1},
      {"just above -1 is", -0.5f, -3.0f, false, false, 0},
      {"a cooling goal is skipped", 0.9f, 0.3f, true, false, 1},
      {"all cooling", 0.9f, 0.3f, true, true, -1},
  };
  for (const Case& k : cases) {
    WeightedGoal g0(10, {}, k.w0, 100.0f);
    WeightedGoal g1(11, {}, k.w1, 100.0f);
    if (k.cooling0) g0.OnExit(ws);
    if (k.cooling1) g1.OnExit(ws);
    GOAP& planner = Make({&g0, &g1});
    GOAPGoal* expected = k.chosen == 0 ? &g0 : (k.chosen == 1 ? static_cast<GOAPGoal*>(&g1) : nullptr);
    EXPECT_EQ(planner.FindTopGoal(), expected) << k.what;
  }
}

TEST_F(Planner, AChainOfActionsRunsInOrderAndEachHandsOverInTheSameUpdate) {
  GOAP& planner = Make({&chain});
  bool exitedByItself = false;
  planner.onGoalExit = [&](bool replaced) { exitedByItself = !replaced; };

  planner.OnUpdate();  // plans A, B, C; A finishes at once and B is entered
  EXPECT_EQ(planner.CurGoal(), &chain);
  EXPECT_TRUE(chain.InProgress());
  EXPECT_EQ(Take(), (std::vector<std::string>{"before A", "before B", "before C", "before Flag", "enter A",
                                              "exit A", "enter B"}));
  EXPECT_TRUE(ws.Get(0));
  EXPECT_EQ(Names(planner.Plan()), (std::vector<std::string>{"B", "C"}));

  planner.OnUpdate();
  planner.OnUpdate();
  EXPECT_TRUE(ws.Get(2));
  EXPECT_TRUE(planner.Plan().IsEmpty());
  EXPECT_EQ(planner.CurGoal(), &chain);  // met, but it only exits on the next update

  planner.OnUpdate();
  EXPECT_EQ(planner.CurGoal(), nullptr);
  EXPECT_TRUE(exitedByItself);
  EXPECT_FALSE(chain.InProgress());
}

TEST_F(Planner, AMetGoalIsNeverTakenUpAndAnEndedOneCoolsDown) {
  GOAP& planner = Make({&chain});
  ws.Set(2, true);
  planner.OnUpdate();
  EXPECT_EQ(planner.CurGoal(), nullptr);
  EXPECT_TRUE(Take().empty());  // not even a search

  // Run the goal to its end at t = 1: it cools down until t = 6.
  ws.Set(2, false);
  RunUntil(1.0f);
  for (int i = 0; i < 4; ++i) planner.OnUpdate();
  ASSERT_EQ(planner.CurGoal(), nullptr);
  ws.Clear();
  RunUntil(5.75f);
  planner.OnUpdate();
  EXPECT_EQ(planner.CurGoal(), nullptr);
  RunUntil(6.25f);
  planner.OnUpdate();
  EXPECT_EQ(planner.CurGoal(), &chain);
}

TEST_F(Planner, ARunningPlanGoesOnWhileEveryGoalCools) {
  GOAP& planner = Make({&chain});
  b.updatesToFinish = 3;
  planner.OnUpdate();  // A done, B entered
  chain.CoolUntil(100.0f);
  planner.OnUpdate();
  planner.OnUpdate();
  planner.OnUpdate();  // B finishes
  EXPECT_EQ(planner.CurGoal(), &chain);
  EXPECT_TRUE(ws.Get(1));
  EXPECT_EQ(Names(planner.Plan()), (std::vector<std::string>{"C"}));
}

// As specified: a rebuild exits every queued action, also those never entered, and an action
// flagged to apply its effects on exit writes them though it never ran.
TEST_F(Planner, ARebuildExitsEveryQueuedActionEnteredOrNot) {
  GOAP& planner = Make({&chain, &flagGoal});
  std::vector<bool> exits;
  planner.onGoalExit = [&](bool replaced) { exits.push_back(replaced); };
  a.updatesToFinish = 100;
  planner.OnUpdate();  // A, B, C for `chain`; A is entered and runs
  ASSERT_EQ(Names(planner.Plan()), (std::vector<std::string>{"A", "B", "C"}));
  Take();

  flagGoal.weight = 3.0f;  // now the heavier
  planner.OnUpdate();
  EXPECT_EQ(exits, std::vector<bool>{true});
  EXPECT_EQ(planner.CurGoal(), &flagGoal);
  EXPECT_EQ(Take(), (std::vector<std::string>{"before A", "before B", "before C", "before Flag", "exit A", "exit B",
                                              "exit C", "enter Flag", "exit Flag"}));
  EXPECT_TRUE(ws.Get(2));  // C's flagged effect, though C never ran
  EXPECT_FALSE(ws.Get(1));
}

TEST_F(Planner, NoPlanIsLoggedAndSearchedForAgainNextUpdate) {
  WeightedGoal unreachable(7, {{2, true, false}});
  c.AddWSPrecondition(1, false);  // C can never run
  GOAP& planner = Make({&unreachable});
  engine::LogCapture log;
  planner.OnUpdate();
  planner.OnUpdate();
  EXPECT_EQ(log.CountContaining(engine::LogKind::INFO, "寻路失败！无法获得goalType = WeightedGoal的路径。"), 2);
  EXPECT_TRUE(planner.Plan().IsEmpty());
  EXPECT_EQ(planner.CurGoal(), &unreachable);
}

TEST_F(Planner, TooManyOpenNodesIsLoggedWithTheLimit) {
  IdleActions idle(120);
  GOAPAStarBase search(idle.actions);
  GOAPPlan plan(search);
  engine::LogCapture log;
  plan.Build(ws, chain);
  EXPECT_EQ(log.CountContaining(engine::LogKind::INFO,
                                "寻路失败！在寻找goalType = WeightedGoal的路径时open列表元素个数超过上限100。"),
            1);
  EXPECT_TRUE(plan.IsEmpty());
}

TEST_F(Planner, AnAbortedGoalOrPlanEndsTheGoal) {
  for (bool goalAborts : {true, false}) {
    ws.Clear();
    GOAP& planner = Make({&chain});
    b.updatesToFinish = 10;
    planner.OnUpdate();  // B running
    ASSERT_EQ(planner.CurGoal(), &chain);
    std::vector<bool> exits;
    planner.onGoalExit = [&](bool replaced) { exits.push_back(replaced); };
    chain.aborted = goalAborts;
    b.aborted = !goalAborts;
    chain.cd = 0.0f;
    planner.OnUpdate();  // ends, then is taken up again at once with a new plan
    EXPECT_EQ(exits, std::vector<bool>{false}) << goalAborts;
    chain.aborted = false;
    b.aborted = false;
  }
}

TEST_F(Planner, ResetForgetsStatePlanAndGoalWithoutExits) {
  GOAP& planner = Make({&chain, &flagGoal});
  b.updatesToFinish = 10;
  planner.OnUpdate();
  Take();
  planner.Reset();
  EXPECT_EQ(planner.CurGoal(), nullptr);
  EXPECT_TRUE(planner.Plan().IsEmpty());
  EXPECT_EQ(planner.Plan().CurWorldState(), nullptr);
  EXPECT_FALSE(ws.Get(0));
  EXPECT_EQ(Take(), (std::vector<std::string>{"reset A", "reset B", "reset C", "reset Flag"}));
  EXPECT_EQ(chain.resets, 1);
  EXPECT_EQ(flagGoal.resets, 1);
}

TEST_F(Planner, TwoGoalsOfOneTypeAreAProgrammingError) {
  WeightedGoal twin(chain.GOAPGoalType(), {});
  EXPECT_THROW(Make({&chain, &twin}), std::logic_error);
}

TEST_F(Planner, BuildingForAMetGoalQueuesNothing) {
  GOAPAStarBase search(actions);
  GOAPPlan plan(search);
  ws.Set(2, true);
  plan.Build(ws, chain);
  EXPECT_TRUE(plan.IsEmpty());
  EXPECT_EQ(plan.CurWorldState(), &ws);
}

}  // namespace
