/*
 * Grades an input in all borrowed ranges or in one picked by id, overwriting the degree each
 * graded range kept.
 */
#include "framework/ai/fuzzy/FuzzyVariable.h"

#include "framework/ai/fuzzy/AddOnce.h"

namespace Daruvex::AI::Fuzzy {

void FuzzyVariable::Add(FuzzyRange& range) { AddOnce(_ranges, range); }

FuzzyRange* FuzzyVariable::Max(float inputVal) {
  FuzzyRange* best = nullptr;
  float bestValue = 0.0f;
  for (FuzzyRange* r : _ranges) {
    const float v = r->Calc(inputVal);
    // The null test takes the first range even at degree 0, so an input outside every range still
    // yields one.
    if (best == nullptr || v > bestValue) {
      best = r;
      bestValue = v;
    }
  }
  return best;
}

float FuzzyVariable::Calc(int rangeID, float inputVal) {
  for (FuzzyRange* r : _ranges) {
    if (r->ID() == rangeID) return r->Calc(inputVal);
  }
  return 0.0f;
}

}  // namespace Daruvex::AI::Fuzzy
