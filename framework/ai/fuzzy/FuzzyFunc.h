#pragma once
// Membership functions: how far an input belongs to a range, from 0 (not at all) to 1 (fully).
namespace Daruvex::AI::Fuzzy {

class FuzzyFunc {
 public:
  virtual ~FuzzyFunc() = default;
  virtual float FuzzyValue(float inputVal) const = 0;
};

// A ramp: 0 up to x0, rising to 1 at x1, 1 beyond.
class FuzzyFuncGrade final : public FuzzyFunc {
 public:
  FuzzyFuncGrade(float x0, float x1) : _x0(x0), _x1(x1) {}
  float FuzzyValue(float x) const override;

 private:
  float _x0;
  float _x1;
};

// 0 up to x0, rising to 1 at x1, falling to 0 at x2.
class FuzzyFuncTriangle final : public FuzzyFunc {
 public:
  FuzzyFuncTriangle(float x0, float x1, float x2) : _x0(x0), _x1(x1), _x2(x2) {}
  float FuzzyValue(float x) const override;

 private:
  float _x0;
  float _x1;
  float _x2;
};

// 0 up to x0, rising to 1 at x1, 1 to x2, falling to 0 at x3.
class FuzzyFuncTrapezoid final : public FuzzyFunc {
 public:
  FuzzyFuncTrapezoid(float x0, float x1, float x2, float x3) : _x0(x0), _x1(x1), _x2(x2), _x3(x3) {}
  float FuzzyValue(float x) const override;

 private:
  float _x0;
  float _x1;
  float _x2;
  float _x3;
};

}  // namespace Daruvex::AI::Fuzzy
