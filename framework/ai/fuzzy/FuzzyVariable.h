#pragma once
// A variable made of ranges (a distance of "near", "middle" and "far"). The ranges belong to the
// caller and must outlive the variable.
#include <vector>

#include "framework/ai/fuzzy/FuzzyRange.h"

namespace Daruvex::AI::Fuzzy {

class FuzzyVariable {
 public:
  explicit FuzzyVariable(int id) : _id(id) {}

  int ID() const { return _id; }
  const std::vector<FuzzyRange*>& Ranges() const { return _ranges; }
  // Appends the range unless this very one is in the list already.
  void Add(FuzzyRange& range);
  // Grades the input in every range, in order; the range of the highest degree (the first of
  // equal ones), or null without ranges.
  FuzzyRange* Max(float inputVal);
  // The degree of the first range with that id, which keeps it; 0 when there is none.
  float Calc(int rangeID, float inputVal);

 private:
  int _id;
  std::vector<FuzzyRange*> _ranges;
};

}  // namespace Daruvex::AI::Fuzzy
