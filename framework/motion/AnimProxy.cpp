/*
 * Divides length by speed, guarding against zero: 2 seconds at speed 0.5 take 4.
 */
#include "framework/motion/AnimProxy.h"

namespace Daruvex::Anim {

float AnimProxy::GetRealLength(std::string_view clipName) const {
  const float s = GetSpeed(clipName);
  return s == 0.0f ? 0.0f : GetLength(clipName) / s;
}

}  // namespace Daruvex::Anim
