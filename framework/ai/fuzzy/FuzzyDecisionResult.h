#pragma once
// An outcome of a fuzzy decision: its id, the strength the last decision gave it, and its crisp
// output values. Values are matched between outcomes by position.
#include <vector>

namespace Daruvex::AI::Fuzzy {

struct DefuzzyValue {
  int id = 0;
  float value = 0.0f;
};

struct FuzzyDecisionResult {
  FuzzyDecisionResult() = default;
  explicit FuzzyDecisionResult(int resultId) : id(resultId) {}

  int id = 0;
  float ret = 0.0f;  // strength from the last decision
  // The outcome's own crisp values, as configured; decisions only read them.
  std::vector<DefuzzyValue> defuzzyValues;
  // Set on the winner of the last decision: each of its values blended from every outcome by
  // strength. Empty on the other outcomes.
  std::vector<DefuzzyValue> blendedValues;
};

}  // namespace Daruvex::AI::Fuzzy
