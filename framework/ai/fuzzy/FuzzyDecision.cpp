/*
 * Grades every input, asks the rule base for a strength per outcome, picks the strongest and
 * blends its crisp values. The strengths pass from DoDecision to Blend through each outcome's
 * `ret`, so all rules must have run before the blend starts.
 */
#include "framework/ai/fuzzy/FuzzyDecision.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "framework/ai/fuzzy/AddOnce.h"

namespace Daruvex::AI::Fuzzy {

void FuzzyDecision::AddRange(FuzzyRange& range) { AddOnce(_ranges, range); }

void FuzzyDecision::AddResult(FuzzyDecisionResult& result) { AddOnce(_results, result); }

FuzzyDecisionResult* FuzzyDecision::DoDecision(std::span<const float> inputs, FuzzyDecisionFunc& func) {
  if (inputs.size() != _ranges.size()) return nullptr;
  // All ranges are graded before the first rule runs, since a rule may read any of them.
  for (std::size_t i = 0; i < inputs.size(); ++i) _ranges[i]->Calc(inputs[i]);

  float sum = 0.0f;
  // Starts below every finite strength, so an outcome of strength 0 or less can still win.
  float best = -std::numeric_limits<float>::infinity();
  FuzzyDecisionResult* winner = nullptr;
  for (FuzzyDecisionResult* r : _results) {
    const float s = func.ExecRule(_ranges, r->id);
    r->ret = s;
    sum += s;
    if (s > best) {
      winner = r;
      best = s;
    }
    // Drops the blend of an earlier win; only the present winner gets a new one.
    r->blendedValues.clear();
  }
  if (winner == nullptr) return nullptr;
  Blend(*winner, sum);
  return winner;
}

// The winner's values are blended into a list of their own: writing them over the configured
// values would feed each blend into the next decision, which then drifts toward the losers.
void FuzzyDecision::Blend(FuzzyDecisionResult& winner, float strengthSum) const {
  // The copy brings the ids and the count; the loop below replaces only the values.
  winner.blendedValues = winner.defuzzyValues;
  if (strengthSum == 0.0f) return;  // nothing to weight by: the winner's own values
  for (std::size_t k = 0; k < winner.blendedValues.size(); ++k) {
    // With strengths 0.75 and 0.25 and values 10 and 2, the sum is 7.5 + 0.5 = 8, divided by 1. An
    // outcome that lacks the value still has its strength in the divisor, which pulls the result
    // toward 0.
    float v = 0.0f;
    for (const FuzzyDecisionResult* r : _results) {
      if (k < r->defuzzyValues.size()) {
        v += r->defuzzyValues[k].value * r->ret;
      } else {
        engine::Log::Error(fmt::format("FuzzyDecision: outcome {0} has {1} crisp values, fewer than the winner's {2}; "
                                       "it counts as 0",
                                       r->id, r->defuzzyValues.size(), winner.defuzzyValues.size()));
      }
    }
    winner.blendedValues[k].value = v / strengthSum;
  }
}

float FuzzyDecision::FuzzyAND(const FuzzyRange& a, const FuzzyRange& b) { return std::min(a.Value(), b.Value()); }

float FuzzyDecision::FuzzyOR(const FuzzyRange& a, const FuzzyRange& b) { return std::max(a.Value(), b.Value()); }

float FuzzyDecision::FuzzyNOT(const FuzzyRange& a, const FuzzyRange& /*b*/) { return 1.0f - a.Value(); }

}  // namespace Daruvex::AI::Fuzzy
