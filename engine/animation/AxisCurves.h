#pragma once
// Three curves of one vector property over time, one per axis; an axis without keys is unkeyed.
#include "engine/core/FieldVisitor.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace engine {

struct AxisCurves : Reflected {
  AnimationCurve x;
  AnimationCurve y;
  AnimationCurve z;

  bool Empty() const { return x.Length() == 0 && y.Length() == 0 && z.Length() == 0; }
  // The keyed axes at `time`; the others from `unkeyed`.
  Vector3 Evaluate(float time, const Vector3& unkeyed) const;
  // Time of the last key of any axis; 0 without keys.
  float LastKeyTime() const;
  void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
