/*
 * Names the wrap modes, hands clip and curve fields to a visitor under their document keys, and
 * works out a clip's length.
 */
#include "engine/animation/MotionClip.h"

#include <algorithm>

namespace engine {

const char* ToString(ClipWrapMode mode) {
  switch (mode) {
    case ClipWrapMode::DEFAULT: return "DEFAULT";
    case ClipWrapMode::ONCE: return "ONCE";
    case ClipWrapMode::LOOP: return "LOOP";
    case ClipWrapMode::PING_PONG: return "PING_PONG";
    case ClipWrapMode::CLAMP_FOREVER: return "CLAMP_FOREVER";
  }
  return "UNKNOWN";
}

void ClipCurve::VisitFields(FieldVisitor& v) {
  VisitField(v, "path", path);
  VisitField(v, "target", target);
  AxisCurves::VisitFields(v);
}

void MotionClip::VisitFields(FieldVisitor& v) {
  VisitField(v, "name", name);
  VisitField(v, "length", length);
  VisitField(v, "wrapMode", wrapMode);
  VisitField(v, "layer", layer);
  VisitField(v, "curves", curves);
}

// A length of zero or less counts as unset: curves whose last keys lie at 0.5 and 2 give 2. A clip
// without curves gives 0, which ClipState::Length raises to 1e-4.
float MotionClip::Length() const {
  if (length > 0.0f) return length;
  float last = 0.0f;
  for (const ClipCurve& c : curves) last = std::max(last, c.LastKeyTime());
  return last;
}

}  // namespace engine
