#pragma once
// The playback state of one clip in a clip player: time, speed, weight, layer and wrap mode.
// Owned by its player; a pointer to it stays valid until the clip is removed or the player dies.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/MotionClip.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;
class ClipPlayer;

class ClipState {
 public:
  ClipState(std::string name, std::shared_ptr<const MotionClip> clip, ClipPlayer& player);

  const std::string& Name() const { return name_; }
  const std::shared_ptr<const MotionClip>& Clip() const { return clip_; }
  // Seconds; at least a tiny positive value, so that normalized times stay finite.
  float Length() const;

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  // Seconds since the start; looping states keep counting past the length.
  float Time() const { return time_; }
  void SetTime(float time) { time_ = time; }
  float NormalizedTime() const { return time_ / Length(); }
  void SetNormalizedTime(float t) { time_ = t * Length(); }
  float Weight() const { return weight_; }
  void SetWeight(float weight);
  // Whether the state plays (its time advances and its curves apply).
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  ClipWrapMode WrapMode() const { return wrapMode_; }
  void SetWrapMode(ClipWrapMode mode) { wrapMode_ = mode; }

  // Limits the state to these transforms (with their descendants when `recursive`); without any,
  // the state moves everything its curves name.
  void AddMixingTransform(Transform& transform, bool recursive = true);
  void RemoveMixingTransform(Transform& transform);

 private:
  friend class ClipPlayer;
  struct Mix {
    Ref<Transform> transform;
    bool recursive = true;
  };

  std::string name_;
  std::shared_ptr<const MotionClip> clip_;
  ClipPlayer* player_;
  float speed_ = 1.0f;
  float time_ = 0.0f;
  float weight_ = 0.0f;
  bool enabled_ = false;
  int layer_ = 0;
  ClipWrapMode wrapMode_ = ClipWrapMode::DEFAULT;
  std::vector<Mix> mixing_;

  // Player bookkeeping.
  bool fading_ = false;
  float fadeTarget_ = 0.0f;
  float fadeRate_ = 0.0f;  // weight per second
  bool stopWhenFaded_ = false;
  bool queued_ = false;    // waiting in the player's queue
  bool ended_ = false;     // a ONCE state that reached its end this step
  std::string cloneOf_;    // for a queued copy: the name of the state it was made from
};

}  // namespace engine
