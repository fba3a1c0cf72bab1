#include "framework/ai/fuzzy/FuzzyFunc.h"

namespace Daruvex::AI::Fuzzy {

// The tests run in order, so each division below only happens strictly inside its slope, where
// the slope has a width: coinciding corners never divide by zero. A NaN input belongs nowhere.

float FuzzyFuncGrade::FuzzyValue(float x) const {
  if (!(x > _x0)) return 0.0f;
  if (x >= _x1) return 1.0f;
  return (x - _x0) / (_x1 - _x0);
}

float FuzzyFuncTriangle::FuzzyValue(float x) const {
  if (!(x > _x0)) return 0.0f;
  if (x == _x1) return 1.0f;
  if (x < _x1) return (x - _x0) / (_x1 - _x0);
  if (x < _x2) return (_x2 - x) / (_x2 - _x1);
  return 0.0f;
}

float FuzzyFuncTrapezoid::FuzzyValue(float x) const {
  if (!(x > _x0)) return 0.0f;
  if (x >= _x1 && x <= _x2) return 1.0f;
  if (x < _x1) return (x - _x0) / (_x1 - _x0);
  if (x < _x3) return (_x3 - x) / (_x3 - _x2);
  return 0.0f;
}

}  // namespace Daruvex::AI::Fuzzy
