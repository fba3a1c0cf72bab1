#pragma once
// Scrolls a background piece along world x at `speed`, wrapping from `_max` back to `_min`, so
// that a few pieces in a row make an endless road or landscape.
#include "engine/core/Component.h"

class Scroll final : public engine::CopyableComponent<Scroll> {
 public:
  float _min = -500.0f;
  float _max = 500.0f;
  float speed = 100.0f;  // units per second of game time; negative scrolls towards `_min`

  // Where x goes after a step of `dx`: into [_min, _max), wrapped. A range of no width (or an
  // inverted one) has nowhere to wrap to: x is returned as it is.
  static float Wrap(float x, float dx, float min, float max);

  void OnFrame() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  bool _rangeReported = false;
};
