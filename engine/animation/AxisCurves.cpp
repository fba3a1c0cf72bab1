/*
 * Combines three optional axis curves into one vector and finds where they end.
 */
#include "engine/animation/AxisCurves.h"

#include <algorithm>

namespace engine {

Vector3 AxisCurves::Evaluate(float time, const Vector3& unkeyed) const {
  return Vector3(x.Length() > 0 ? x.Evaluate(time) : unkeyed.x, y.Length() > 0 ? y.Evaluate(time) : unkeyed.y,
                 z.Length() > 0 ? z.Evaluate(time) : unkeyed.z);
}

float AxisCurves::LastKeyTime() const {
  // Starting at 0 means negative key times do not count: last keys at 0.5 and 1.2 give 1.2.
  float last = 0.0f;
  for (const AnimationCurve* c : {&x, &y, &z}) {
    if (c->Length() > 0) last = std::max(last, c->Keys().back().time);
  }
  return last;
}

void AxisCurves::VisitFields(FieldVisitor& v) {
  VisitField(v, "x", x);
  VisitField(v, "y", y);
  VisitField(v, "z", z);
}

}  // namespace engine
