#pragma once
// One range of an input (say "near" of a distance): a membership function and the degree it
// gave the last input.
#include <memory>

#include "framework/ai/fuzzy/FuzzyFunc.h"

namespace Daruvex::AI::Fuzzy {

class FuzzyRange {
 public:
  // A range needs a function (std::logic_error without one).
  FuzzyRange(int id, std::shared_ptr<const FuzzyFunc> func);

  int ID() const { return _id; }
  // The degree the last Calc computed; 0 before any.
  float Value() const { return _value; }
  // Grades the input, keeps the degree and returns it.
  float Calc(float inputVal) {
    _value = _fuzzyFunc->FuzzyValue(inputVal);
    return _value;
  }

 private:
  int _id;
  float _value = 0.0f;
  std::shared_ptr<const FuzzyFunc> _fuzzyFunc;
};

}  // namespace Daruvex::AI::Fuzzy
