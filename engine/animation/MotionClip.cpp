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

float MotionClip::Length() const {
  if (length > 0.0f) return length;
  float last = 0.0f;
  for (const ClipCurve& c : curves) {
    for (const AnimationCurve* a : {&c.x, &c.y, &c.z}) {
      if (!a->Keys().empty()) last = std::max(last, a->Keys().back().time);
    }
  }
  return last;
}

}  // namespace engine
