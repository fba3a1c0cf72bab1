#pragma once
// Chooses among outcomes from several continuous inputs: each input is graded by its range, the
// rule base gives every outcome a strength, the strongest outcome wins (the earlier of equal
// ones), and the winner's crisp values are blended from all outcomes in proportion to their
// strengths.
//
//   FuzzyDecision d;  d.AddRange(near); d.AddRange(healthy);  d.AddResult(attack); d.AddResult(flee);
//   if (FuzzyDecisionResult* r = d.DoDecision(inputs, rules)) speed = r->blendedValues[0].value;
//
// Ranges and outcomes belong to the caller and must outlive the decision.
#include <span>
#include <vector>

#include "framework/ai/fuzzy/FuzzyDecisionFunc.h"
#include "framework/ai/fuzzy/FuzzyDecisionResult.h"
#include "framework/ai/fuzzy/FuzzyRange.h"

namespace Daruvex::AI::Fuzzy {

class FuzzyDecision {
 public:
  // One range per input, in input order. Each appends unless that very object is listed already.
  void AddRange(FuzzyRange& range);
  void AddResult(FuzzyDecisionResult& result);

  // The winner, or null when the inputs do not match the ranges one to one (nothing is graded
  // then) or there are no outcomes. When every strength is 0 the winner's blend is its own values.
  FuzzyDecisionResult* DoDecision(std::span<const float> inputs, FuzzyDecisionFunc& func);

  // Rule operators over the ranges' current degrees.
  static float FuzzyAND(const FuzzyRange& a, const FuzzyRange& b);
  static float FuzzyOR(const FuzzyRange& a, const FuzzyRange& b);
  // 1 - a; b is ignored.
  static float FuzzyNOT(const FuzzyRange& a, const FuzzyRange& b);

 private:
  void Blend(FuzzyDecisionResult& winner, float strengthSum) const;

  std::vector<FuzzyRange*> _ranges;
  std::vector<FuzzyDecisionResult*> _results;
};

}  // namespace Daruvex::AI::Fuzzy
