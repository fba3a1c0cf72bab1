/*
 * Builds a pose in place: Begin copies the rest pose, then each AddLayer blends onto the result of
 * the calls before it, so the order of calls matters.
 */
#include "engine/animation/PoseMixer.h"

#include <algorithm>
#include <bit>

namespace engine {

void PoseMixer::Begin(const HumanPose& rest) {
  rest_ = &rest;
  pose_ = rest;
}

void PoseMixer::AddLayer(const Layer& layer) {
  if (rest_ == nullptr || layer.weight <= 0.0f) return;
  const BoneSet fromCurrent = layer.clip != nullptr ? layer.clip->Sample(layer.time, *rest_, current_) : 0;
  const BoneSet fromNext =
      layer.crossFading && layer.next != nullptr ? layer.next->Sample(layer.nextTime, *rest_, next_) : 0;
  const float fade = layer.crossFading ? std::clamp(layer.fade, 0.0f, 1.0f) : 0.0f;
  const float weight = std::min(layer.weight, 1.0f);
  // Clearing the lowest set bit each round visits only the bones in the set: 0b1010 handles bone
  // 1, then bone 3.
  for (BoneSet bones = (fromCurrent | fromNext) & layer.mask; bones != 0; bones &= bones - 1) {
    const int b = std::countr_zero(bones);
    const BoneSet bit = BoneSet{1} << b;
    const BonePose& beneath = pose_[b];
    // A bone moved by only one of the two clips uses the pose beneath for the other side of the
    // fade.
    BonePose played = (fromCurrent & bit) != 0 ? current_[b] : beneath;
    if (layer.crossFading) played = Blend(played, (fromNext & bit) != 0 ? next_[b] : beneath, fade);
    pose_[b] = weight >= 1.0f ? played : Blend(beneath, played, weight);
  }
}

}  // namespace engine
