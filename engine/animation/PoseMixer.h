#pragma once
// Mixes what an animator's layers play into one pose of the human bones, lowest layer first: each
// layer's clips replace the pose beneath on the bones of its mask, by the layer's weight. Bones
// that no layer's clip moves keep the rest pose. Keeps its poses, so mixing never allocates.
#include "engine/animation/BoneClip.h"
#include "engine/animation/HumanPose.h"

namespace engine {

class PoseMixer {
 public:
  struct Layer {
    const BoneClip* clip = nullptr;  // the current state's; null when it has none
    float time = 0.0f;               // seconds into `clip`
    // During a cross-fade: `fade` (0..1) of the way to the next state's clip at `nextTime`. A next
    // state without a clip fades the current clip's bones back to the pose beneath.
    bool crossFading = false;
    const BoneClip* next = nullptr;
    float nextTime = 0.0f;
    float fade = 0.0f;
    float weight = 1.0f;
    BoneSet mask = kAllBones;
  };

  // Starts a pose from `rest`, which must outlive the mixing.
  void Begin(const HumanPose& rest);
  void AddLayer(const Layer& layer);
  const HumanPose& Pose() const { return pose_; }

 private:
  const HumanPose* rest_ = nullptr;
  HumanPose pose_{};
  HumanPose current_{};
  HumanPose next_{};
};

}  // namespace engine
