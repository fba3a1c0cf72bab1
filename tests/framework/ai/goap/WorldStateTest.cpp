/*
 * Pins down the rules that the planner's building blocks keep: how a WorldState reads, writes and
 * copies its bits, how an action's preconditions and exit effects work on such a state, and how a
 * goal is met, applied and left. Each test builds its own small state and drives one object
 * through its calls in order. StepAction and WeightedGoal stand in as concrete types, and their
 * exits reach the base class behaviour.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "framework/ai/goap/GOAPGoal.h"
#include "framework/ai/goap/WorldState.h"
#include "tests/framework/ai/goap/GoapTestTypes.h"

namespace {

using namespace goap_test;

TEST(WorldState, IncludeHoldsWhenEveryListedBitHasItsValue) {
  WorldState ws(4);
  // Later entries overwrite earlier ones, so bit 3 ends up false and only bit 1 is true.
  ws.Set(std::vector<WorldStateBitData>{{1, true}, {3, true}, {3, false}});  // in list order
  struct Case {
    std::vector<WorldStateBitData> props;
    bool included;
  };
  // An empty list holds trivially. The last row asks for bit 1 to be both true and false, which no
  // state can meet.
  const Case cases[] = {
      {{}, true},
      {{{1, true}}, true},
      {{{1, true}, {3, false}, {0, false}}, true},
      {{{1, true}, {2, true}}, false},
      {{{1, true}, {1, false}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(ws.Include(c.props), c.included) << c.props.size();
  ws.Clear();
  EXPECT_FALSE(ws.Get(1));
}

TEST(WorldState, CopyToKeepsTheOtherObjectAndTakesTheBits) {
  WorldState a(3);
  a.Set(2, true);
  // Longer than the source on purpose: the copy has to take over the length as well, from 7 down
  // to 3.
  WorldState other(7);
  other.Set(6, true);
  WorldState* before = &other;
  a.CopyTo(other);
  EXPECT_EQ(&other, before);
  EXPECT_EQ(other, a);
  EXPECT_EQ(other.Length(), 3);

  WorldState clone = a.Clone();
  clone.Set(0, true);
  EXPECT_FALSE(a.Get(0));  // a clone is a copy, not a view
}

TEST(WorldState, BitsOutsideTheLengthAreProgrammingErrors) {
  WorldState ws(4);
  // Just below the range, the first index past a length of 4, and far outside.
  for (int bit : {-1, 4, 100}) {
    EXPECT_THROW(ws.Get(bit), std::out_of_range) << bit;
    EXPECT_THROW(ws.Set(bit, true), std::out_of_range) << bit;
  }
}

TEST(GOAPAction, PreconditionsAreAddedOncePerBitAndValue) {
  StepAction action("a", {}, {});
  WorldState ws(2);
  ws.Set(0, true);
  action.AddWSPrecondition(0, true);
  action.AddWSPrecondition(0, true);  // already there
  EXPECT_TRUE(action.CheckWorldStatePrecondition(ws));
  action.AddWSPrecondition(0, false);  // kept beside the other: can never hold now
  EXPECT_FALSE(action.CheckWorldStatePrecondition(ws));
  ws.Set(0, false);
  EXPECT_FALSE(action.CheckWorldStatePrecondition(ws));
  // One removal must be enough although the same pair was added twice; a stored duplicate would
  // still demand true here, while bit 0 is false.
  action.RemoveWSPrecondition(0, true);
  EXPECT_TRUE(action.CheckWorldStatePrecondition(ws));
  action.RemoveWSPrecondition(0, false);
  action.RemoveWSPrecondition(1, true);  // absent: nothing
  ws.Set(0, true);
  EXPECT_TRUE(action.CheckWorldStatePrecondition(ws));
}

TEST(GOAPAction, ExitWritesTheEffectsOnlyWhenOneIsFlagged) {
  struct Case {
    std::vector<WorldStateBitDataAction> effects;
    std::vector<bool> after;
  };
  // The third value of an effect is the flag. One flag releases the whole list: in the second row
  // bit 0 is written too, though only bit 1 carries it.
  const Case cases[] = {
      {{{0, true, false}, {1, true, false}}, {false, false, false}},
      {{{0, true, false}, {1, true, true}}, {true, true, false}},
      {{{0, true, true}, {2, true, true}}, {true, false, true}},
  };
  for (const Case& c : cases) {
    StepAction action("a", {}, c.effects);
    WorldState ws(3);
    action.OnExit(ws);
    EXPECT_EQ((std::vector<bool>{ws.Get(0), ws.Get(1), ws.Get(2)}), c.after);
  }
}

TEST(GOAPGoal, ExitCancelsFlaggedFactsAndMetMeansEveryFact) {
  WeightedGoal goal(1, {{0, true, true}, {1, false, false}});
  WorldState ws(2);
  EXPECT_FALSE(goal.IsFinished(ws));
  // Writes the wanted values into the state: fact 0 becomes true and fact 1 stays false.
  goal.ApplyEffect(ws);
  EXPECT_TRUE(goal.IsFinished(ws));
  goal.OnEnter(ws);
  EXPECT_TRUE(goal.InProgress());
  goal.OnExit(ws);
  EXPECT_FALSE(goal.InProgress());
  // Only the goal's flagged facts change on exit, so a goal that was met no longer is.
  EXPECT_FALSE(ws.Get(0));  // flagged: turned over
  EXPECT_FALSE(ws.Get(1));
  EXPECT_TRUE(WeightedGoal(2, {}).IsFinished(ws));  // a goal without facts is met
}

}  // namespace
