#pragma once
// The user's rule base: how strong an outcome is, given the ranges' current degrees.
#include <vector>

#include "framework/ai/fuzzy/FuzzyRange.h"

namespace Daruvex::AI::Fuzzy {

class FuzzyDecisionFunc {
 public:
  virtual ~FuzzyDecisionFunc() = default;
  // The strength of outcome `resultID`; the rule may rewrite the outcome's id.
  virtual float ExecRule(const std::vector<FuzzyRange*>& ranges, int& resultID) = 0;
};

}  // namespace Daruvex::AI::Fuzzy
