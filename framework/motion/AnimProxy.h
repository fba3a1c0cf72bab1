#pragma once
// One face over the two animation systems, so that effects and scripts drive and read animation
// by clip name whichever system a character uses: AnimationProxy over the clip player,
// AnimatorProxy over the animator state machine (whose states are named after their clips).
//
// A clip is named by its name, as both systems key their clips; an empty name is no clip.
#include <string_view>

#include "engine/core/Component.h"

namespace Daruvex::Anim {

class AnimProxy : public engine::Component {
 public:
  ~AnimProxy() override = default;

  // Cross-fades to the clip over `fadeTime`.
  virtual void Play(std::string_view clipName, float fadeTime) = 0;
  // Seconds of one run of the clip.
  virtual float GetLength(std::string_view clipName) const = 0;
  // Playback speed factor.
  virtual float GetSpeed(std::string_view clipName) const = 0;
  virtual void SetSpeed(std::string_view clipName, float val) = 0;
  // Seconds into the clip.
  virtual float GetTime(std::string_view clipName) const = 0;
  // Seconds of real playback: the length over the speed; 0 at speed 0.
  virtual float GetRealLength(std::string_view clipName) const;
  virtual bool IsPlaying(std::string_view clip) const = 0;
  // Negative infinity when the clip is not playing, so that every comparison against a window
  // of normalized times fails.
  virtual float GetNormalizedTime(std::string_view clip) const = 0;

 protected:
  AnimProxy() = default;
  AnimProxy(const AnimProxy& other) : engine::Component(other) {}
};

}  // namespace Daruvex::Anim
