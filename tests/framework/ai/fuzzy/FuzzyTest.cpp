/*
 * Tests the fuzzy logic from the bottom up: membership functions that grade a number from 0 to 1,
 * variables that pick the strongest of several ranges, and decisions that pick an outcome. A
 * decision grades its inputs, one per range, asks a rule object for the strength of each outcome,
 * and blends the outcomes' crisp values by those strengths for the winner. Ranges and outcomes are
 * held by address, so the objects in a test are also where the results are read. The last test
 * checks the whole chain statistically.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "framework/ai/fuzzy/FuzzyDecision.h"
#include "framework/ai/fuzzy/FuzzyFunc.h"
#include "framework/ai/fuzzy/FuzzyVariable.h"

namespace Daruvex::AI::Fuzzy {
namespace {

TEST(FuzzyFuncTest, DegreesOfMembership) {
  const FuzzyFuncTriangle triangle(0, 5, 10);
  const FuzzyFuncTrapezoid trapezoid(0, 2, 4, 6);
  // The grade rises from 0 at 1 to 1 at 3 and stays there: 2 gives (2 - 1) / (3 - 1) = 0.5, and 9
  // gives 1.
  const FuzzyFuncGrade grade(1, 3);
  // Corners that coincide: no slope to divide by.
  const FuzzyFuncTriangle noRise(5, 5, 10), noFall(0, 5, 5);
  // Where corners coincide, the lower bound still counts as outside and the upper one as inside:
  // the box gives 0 at 0 but 1 at 4, and the step gives 0 at 3 itself.
  const FuzzyFuncTrapezoid box(0, 0, 4, 4);
  const FuzzyFuncGrade step(3, 3);
  // A NaN compares false with any corner, yet it must grade as 0 and not fall through to a slope
  // or to full membership.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const FuzzyFunc* f;
    const char* name;
    float x;
    float degree;
  };
  const Case cases[] = {
      {&triangle, "triangle", 0, 0},      {&triangle, "triangle", 2.5f, 0.5f}, {&triangle, "triangle", 5, 1},
      {&triangle, "triangle", 7.5f, 0.5f}, {&triangle, "triangle", 10, 0},    {&triangle, "triangle", 12, 0},
      {&trapezoid, "trapezoid", 1, 0.5f}, {&trapezoid, "trapezoid", 2, 1},    {&trapezoid, "trapezoid", 3, 1},
      {&trapezoid, "trapezoid", 4, 1},    {&trapezoid, "trapezoid", 5, 0.5f}, {&trapezoid, "trapezoid", 7, 0},
      {&grade, "grade", 1, 0},            {&grade, "grade", 2, 0.5f},         {&grade, "grade", 3, 1},
      {&grade, "grade", 9, 1},            {&grade, "grade", -4, 0},
      {&noRise, "no rise", 5, 0},         {&noRise, "no rise", 7.5f, 0.5f},
      {&noFall, "no fall", 2.5f, 0.5f},   {&noFall, "no fall", 5, 1},         {&noFall, "no fall", 6, 0},
      {&box, "box", 0, 0},                {&box, "box", 2, 1},                {&box, "box", 4, 1},
      {&box, "box", 5, 0},                {&step, "step", 3, 0},              {&step, "step", 3.5f, 1},
      {&triangle, "triangle", nan, 0},    {&trapezoid, "trapezoid", nan, 0},  {&grade, "grade", nan, 0},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(c.f->FuzzyValue(c.x), c.degree) << c.name << " at " << c.x;
  }
}

TEST(FuzzyVariableTest, TheStrongestRangeAndOneRangeById) {
  FuzzyRange low(1, std::make_shared<FuzzyFuncTriangle>(0, 2, 6));
  FuzzyRange high(2, std::make_shared<FuzzyFuncTriangle>(2, 6, 10));
  FuzzyVariable distance(7);
  EXPECT_EQ(distance.Max(3), nullptr);
  distance.Add(low);
  distance.Add(high);
  // Adding a range a second time has no effect, hence the size of 2 below.
  distance.Add(low);
  EXPECT_EQ(distance.Ranges().size(), 2u);
  // At 3, low is on its falling side with (6 - 3) / 4 = 0.75 and high on its rising side with (3 -
  // 2) / 4 = 0.25. At 4 both give 0.5, and at 5 the degrees are swapped.
  EXPECT_EQ(distance.Max(3), &low);
  EXPECT_FLOAT_EQ(high.Value(), 0.25f) << "every range is graded";
  EXPECT_EQ(distance.Max(4), &low) << "equal degrees: the earlier range";
  EXPECT_EQ(distance.Max(5), &high);
  // Calc grades just the range with the given id: high at 8 is (10 - 8) / 4 = 0.5. An id that no
  // range has gives 0.
  EXPECT_FLOAT_EQ(distance.Calc(2, 8), 0.5f);
  EXPECT_FLOAT_EQ(distance.Calc(3, 8), 0.0f);
  EXPECT_THROW(FuzzyRange(3, nullptr), std::logic_error);
}

// Strengths fixed per outcome id.
class FixedRules : public FuzzyDecisionFunc {
 public:
  float ExecRule(const std::vector<FuzzyRange*>&, int& resultID) override {
    ++calls;
    // operator[] adds a missing id with strength 0, so an outcome a test did not list counts as
    // having no strength.
    return strengths[resultID];
  }
  std::map<int, float> strengths;
  int calls = 0;
};

// Each crisp value gets its position as its id, which is how values of different outcomes are
// matched when they are blended.
FuzzyDecisionResult Outcome(int id, std::vector<float> values) {
  FuzzyDecisionResult r(id);
  for (std::size_t k = 0; k < values.size(); ++k) r.defuzzyValues.push_back({static_cast<int>(k), values[k]});
  return r;
}

class FuzzyDecisionTest : public ::testing::Test {
 protected:
  FuzzyDecisionTest() {
    decision.AddRange(range);
    // If the second add counted, there would be two ranges for the single input, and DoDecision
    // would return null in the tests below.
    decision.AddRange(range);  // once only
    decision.AddResult(a);
    decision.AddResult(b);
  }
  FuzzyRange range{1, std::make_shared<FuzzyFuncGrade>(0, 10)};
  FuzzyDecisionResult a = Outcome(1, {10}), b = Outcome(2, {20});
  FuzzyDecision decision;
  FixedRules rules;
  const std::vector<float> input{5};
};

TEST_F(FuzzyDecisionTest, TheStrongestWinsAndItsValuesAreBlendedByStrength) {
  rules.strengths = {{1, 0.25f}, {2, 0.75f}};
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    FuzzyDecisionResult* winner = decision.DoDecision(input, rules);
    ASSERT_EQ(winner, &b);
    EXPECT_FLOAT_EQ(a.ret, 0.25f);
    EXPECT_FLOAT_EQ(b.ret, 0.75f);
    ASSERT_EQ(b.blendedValues.size(), 1u);
    // The blend is (0.25 * 10 + 0.75 * 20) / (0.25 + 0.75) = 17.5. It goes into blendedValues and
    // leaves defuzzyValues alone; written over the configured 20, it would make the second run
    // give 15.625.
    EXPECT_FLOAT_EQ(b.blendedValues[0].value, 17.5f) << "the same every time";
    EXPECT_FLOAT_EQ(b.defuzzyValues[0].value, 20.0f) << "the configured value is kept";
    EXPECT_TRUE(a.blendedValues.empty());
  }
  EXPECT_FLOAT_EQ(range.Value(), 0.5f);
}

TEST_F(FuzzyDecisionTest, TiesZeroStrengthsAndMismatches) {
  struct Case {
    const char* name;
    float strengthA, strengthB;
    FuzzyDecisionResult* winner;
    float blended;
  };
  const Case cases[] = {
      {"equal strengths: the earlier outcome", 0.5f, 0.5f, &a, 15.0f},
      {"no strength at all: the winner's own value", 0.0f, 0.0f, &a, 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rules.strengths = {{1, c.strengthA}, {2, c.strengthB}};
    FuzzyDecisionResult* winner = decision.DoDecision(input, rules);
    ASSERT_EQ(winner, c.winner);
    ASSERT_EQ(winner->blendedValues.size(), 1u);
    EXPECT_FLOAT_EQ(winner->blendedValues[0].value, c.blended);
  }

  // Inputs that do not match the ranges one to one: nothing is graded or asked.
  rules.calls = 0;
  const std::vector<float> two{1, 2};
  FuzzyRange other(2, std::make_shared<FuzzyFuncGrade>(0, 10));
  EXPECT_EQ(decision.DoDecision(two, rules), nullptr);
  EXPECT_EQ(rules.calls, 0);
  // Had the range been graded with the first of the two inputs, its value would now be 0.1.
  EXPECT_FLOAT_EQ(range.Value(), 0.5f) << "left from the last decision";

  FuzzyDecision empty;
  empty.AddRange(other);
  EXPECT_EQ(empty.DoDecision(input, rules), nullptr) << "no outcomes";
}

TEST_F(FuzzyDecisionTest, AnOutcomeShortOfValuesCountsAsZeroAndIsLogged) {
  engine::LogCapture log;
  // Assigning to b changes the object the decision already refers to, so it need not be added
  // again.
  b = Outcome(2, {20, 4});
  rules.strengths = {{1, 0.25f}, {2, 0.75f}};
  FuzzyDecisionResult* winner = decision.DoDecision(input, rules);
  ASSERT_EQ(winner, &b);
  ASSERT_EQ(b.blendedValues.size(), 2u);
  EXPECT_FLOAT_EQ(b.blendedValues[0].value, 17.5f);
  // Outcome a has no second value and enters as 0 with its full weight: (0.25 * 0 + 0.75 * 4) / 1
  // = 3. Leaving it out of the divisor as well would give 4.
  EXPECT_FLOAT_EQ(b.blendedValues[1].value, 3.0f);
  EXPECT_EQ(b.blendedValues[1].id, 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "outcome 1 has 1 crisp values"), 1);
}

// Attack when near and healthy, retreat when far and healthy, hide when hurt. With the distance
// and the health graded linearly from 0 to 10 (u and v), the strengths are min(1 - u, v),
// min(u, v) and 1 - v: hiding wins wherever v < 1/2, attacking where v > 1/2 and u < 1/2, and
// retreating where both are above 1/2, so for uniform inputs the shares are 1/2, 1/4 and 1/4.
class CombatRules : public FuzzyDecisionFunc {
 public:
  enum : int { ATTACK = 1, RETREAT = 2, HIDE = 3 };
  // ranges come in the order they were added to the decision, so far has to be added before
  // healthy, and the inputs must follow the same order.
  float ExecRule(const std::vector<FuzzyRange*>& ranges, int& resultID) override {
    const FuzzyRange& far = *ranges[0];
    const FuzzyRange& healthy = *ranges[1];
    switch (resultID) {
      // With u = 0.2 and v = 0.9, attacking gets min(0.8, 0.9) = 0.8, retreating min(0.2, 0.9) =
      // 0.2 and hiding 0.1, so attacking wins.
      case ATTACK: return std::min(FuzzyDecision::FuzzyNOT(far, healthy), healthy.Value());
      case RETREAT: return FuzzyDecision::FuzzyAND(far, healthy);
      case HIDE: return FuzzyDecision::FuzzyNOT(healthy, far);
    }
    return 0.0f;
  }
};

TEST(FuzzyDecisionShares, TenThousandDrawsPickEachOutcomeInItsShare) {
  FuzzyRange far(1, std::make_shared<FuzzyFuncGrade>(0, 10));
  FuzzyRange healthy(2, std::make_shared<FuzzyFuncGrade>(0, 10));
  FuzzyDecisionResult attack = Outcome(CombatRules::ATTACK, {6});
  FuzzyDecisionResult retreat = Outcome(CombatRules::RETREAT, {3});
  FuzzyDecisionResult hide = Outcome(CombatRules::HIDE, {0});
  FuzzyDecision decision;
  decision.AddRange(far);
  decision.AddRange(healthy);
  decision.AddResult(attack);
  decision.AddResult(retreat);
  decision.AddResult(hide);
  CombatRules rules;

  // A fixed seed gives the same draws on each run, so a failure can be reproduced.
  engine::Random random(20240611);
  constexpr int kDraws = 10000;
  std::map<int, int> wins;
  std::vector<float> inputs(2);
  for (int i = 0; i < kDraws; ++i) {
    inputs[0] = random.Range(0.0f, 10.0f);
    inputs[1] = random.Range(0.0f, 10.0f);
    const FuzzyDecisionResult* winner = decision.DoDecision(inputs, rules);
    ASSERT_NE(winner, nullptr);
    ++wins[winner->id];
    // Each outcome has one crisp value, so index 0 exists for any winner. For the strengths 0.8,
    // 0.2 and 0.1 the speed is (0.8 * 6 + 0.2 * 3 + 0.1 * 0) / 1.1, about 4.91; a weighted mean
    // like this cannot leave the range from 0 to 6.
    const float speed = winner->blendedValues[0].value;
    ASSERT_TRUE(speed >= 0.0f && speed <= 6.0f) << "a blend of 6, 3 and 0, at draw " << i;
  }
  // Within 2 points of each share (four standard deviations or more at these counts).
  EXPECT_NEAR(wins[CombatRules::ATTACK] / double(kDraws), 0.25, 0.02);
  EXPECT_NEAR(wins[CombatRules::RETREAT] / double(kDraws), 0.25, 0.02);
  EXPECT_NEAR(wins[CombatRules::HIDE] / double(kDraws), 0.5, 0.02);
}

}  // namespace
}  // namespace Daruvex::AI::Fuzzy
