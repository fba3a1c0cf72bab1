/*
 * Checks the planner's A* search against a slow but plain breadth-first search over a small set of
 * actions. World states travel as ints, one bit for each fact, so that a state paired with a mask
 * of used actions can be a map key. For each goal fact and start state the reference search gives
 * the fewest steps, or none. FindPath must then agree on success and on length, and its plan is
 * replayed to show that it can be carried out. A last test covers the limit on open actions.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Random.h"
#include "framework/ai/goap/GOAPAStarBase.h"
#include "tests/framework/ai/goap/GoapTestTypes.h"

namespace {

using namespace goap_test;
using Daruvex::AI::GOAP::GOAPAStarBase;
using Daruvex::AI::SEARCH::AStarResultCode;

// Each value is both a bit index in WorldState and a shift in the packed int; FACTS is the count,
// so it must stay last.
enum Fact : int { AXE = 0, LOG = 1, GOLD = 2, FIRE = 3, FOOD = 4, TREASURE = 5, FACTS = 6 };

// A camp where every fact has its own chain of actions (two ways to a log), beside actions that
// help nothing. Nothing makes treasure.
struct Camp {
  Camp() {
    Add("GetAxe", {{AXE, false}}, {{AXE, true, false}});
    Add("ChopLog", {{AXE, true}}, {{LOG, true, false}});
    Add("Mine", {}, {{GOLD, true, false}});
    Add("BuyLog", {{GOLD, true}}, {{LOG, true, false}, {GOLD, false, false}});
    Add("MakeFire", {{LOG, true}}, {{FIRE, true, false}, {LOG, false, false}});
    Add("Cook", {{FIRE, true}}, {{FOOD, true, false}});
    Add("DropAxe", {{AXE, true}}, {{AXE, false, false}});
  }
  void Add(std::string name, std::vector<WorldStateBitData> pre, std::vector<WorldStateBitDataAction> effects) {
    owned.push_back(std::make_unique<StepAction>(std::move(name), std::move(pre), std::move(effects)));
    // The search wants raw pointers. They stay valid while `owned` grows, since only the
    // unique_ptrs move, not the actions they hold.
    actions.push_back(owned.back().get());
  }
  std::vector<std::unique_ptr<StepAction>> owned;
  std::vector<GOAPAction*> actions;
};

// Bit b of the int is fact b: 5 (binary 101) means AXE and GOLD hold. BitsOf is the inverse.
WorldState StateOf(int bits) {
  WorldState ws(FACTS);
  for (int b = 0; b < FACTS; ++b) ws.Set(b, (bits >> b & 1) != 0);
  return ws;
}
int BitsOf(const WorldState& ws) {
  int bits = 0;
  for (int b = 0; b < FACTS; ++b) bits |= ws.Get(b) ? 1 << b : 0;
  return bits;
}

// Fewest actions, each used at most once, that take `start` to a state meeting `goal`: a
// breadth-first search over every (state, actions used) pair.
std::optional<int> FewestActions(const std::vector<GOAPAction*>& actions, int start, const GOAPGoal& goal) {
  // Serves as the visited set too: a pair with an entry has been queued already.
  std::map<std::pair<int, int>, int> depth;
  std::queue<std::pair<int, int>> open;
  depth[{start, 0}] = 0;
  open.push({start, 0});
  while (!open.empty()) {
    const auto [bits, used] = open.front();
    open.pop();
    const int d = depth[{bits, used}];
    if (goal.IsFinished(StateOf(bits))) return d;
    for (std::size_t i = 0; i < actions.size(); ++i) {
      // Shift binds tighter than &, so this tests bit i of `used`.
      if (used >> i & 1) continue;
      WorldState ws = StateOf(bits);
      if (!actions[i]->CheckWorldStatePrecondition(ws)) continue;
      actions[i]->ApplyWorldStateEffect(ws);
      const std::pair<int, int> next{BitsOf(ws), used | 1 << i};
      // emplace refuses a pair already present, so the first and thus smallest depth stands.
      if (depth.emplace(next, d + 1).second) open.push(next);
    }
  }
  return std::nullopt;
}

// The plan can be carried out from `start`, step by step, and meets the goal.
bool Carries(const std::vector<GOAPAction*>& plan, int start, const GOAPGoal& goal) {
  WorldState ws = StateOf(start);
  for (GOAPAction* a : plan) {
    if (a == nullptr || !a->CheckWorldStatePrecondition(ws)) return false;
    a->ApplyWorldStateEffect(ws);
  }
  return goal.IsFinished(ws);
}

TEST(GOAPAStarBase, FindsAPlanOfFewestActionsOrNoneWhereThereIsNone) {
  Camp camp;
  GOAPAStarBase astar(camp.actions);
  std::vector<GOAPAction*> plan;
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    engine::Random::Shared().Seed(seed);  // the shuffle picks among equally short plans
    for (int fact = 0; fact < FACTS; ++fact) {
      WeightedGoal goal(fact, {{fact, true, false}});
      for (int start = 0; start < 1 << FACTS; ++start) {
        const std::string where = "fact " + std::to_string(fact) + " from state " + std::to_string(start);
        // For FOOD from state 0 this is 4, by axe or by gold: Mine, BuyLog, MakeFire, Cook. With
        // GOLD already held (state 4) it is 3.
        const std::optional<int> fewest = FewestActions(camp.actions, start, goal);
        // `plan` is reused across searches, so a failed one has to empty it.
        const AStarResultCode result = astar.FindPath(goal, StateOf(start), plan, 100);
        if (!fewest) {
          ASSERT_EQ(result, AStarResultCode::FAIL_NO_WAY) << where;
          ASSERT_TRUE(plan.empty()) << where;
          continue;
        }
        ASSERT_EQ(result, AStarResultCode::SUCCESS) << where;
        ASSERT_EQ(static_cast<int>(plan.size()), *fewest) << where;  // 0 when already met
        ASSERT_TRUE(Carries(plan, start, goal)) << where;
      }
    }
  }
}

TEST(GOAPAStarBase, TooManyOpenActionsIsAnOverload) {
  IdleActions idle(120);
  GOAPAStarBase astar(idle.actions);
  // Idle actions write nothing, so fact 0 stays false and the goal can't be met. With 120 actions
  // applicable at once the limit of 100 is passed; a limit of 0 ends as no way, not as an
  // overload.
  WeightedGoal goal(1, {{0, true, false}});
  std::vector<GOAPAction*> plan;
  EXPECT_EQ(astar.FindPath(goal, WorldState(1), plan, 100), AStarResultCode::FAIL_OVERLOAD);
  EXPECT_EQ(astar.FindPath(goal, WorldState(1), plan, 0), AStarResultCode::FAIL_NO_WAY);
}

}  // namespace
