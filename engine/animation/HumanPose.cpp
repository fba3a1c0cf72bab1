/*
 * Blends two bone poses; `t` is not clamped, so 1.5 carries the position past `to`.
 */
#include "engine/animation/HumanPose.h"

namespace engine {

BonePose Blend(const BonePose& from, const BonePose& to, float t) {
  return BonePose{from.position + (to.position - from.position) * t, LerpUnclamped(from.rotation, to.rotation, t)};
}

}  // namespace engine
