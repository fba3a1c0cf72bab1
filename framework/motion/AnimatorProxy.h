#pragma once
// The animation proxy over an animator's state machine: a clip is the state of layer 0 named
// after it. A table of playback speeds by clip name sets the animator's overall speed every
// frame from the state it plays (or the one it is fading into); states without an entry play at
// speed 1. Without an animator every query gives its neutral value and Play does nothing.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "framework/motion/AnimProxy.h"

namespace Daruvex::Anim {

// One entry of the speed table: a clip by name and its playback speed.
struct AnimatorSpeedData : engine::Reflected {
  std::string clip;  // empty: no clip, the entry is skipped
  float speed = 1.0f;
  void VisitFields(engine::FieldVisitor& v) override;
};

class AnimatorProxy : public engine::CopyableComponent<AnimatorProxy, AnimProxy> {
 public:
  AnimatorProxy() = default;
  // Copies the designer fields; the copy builds its own table before its first frame.
  AnimatorProxy(const AnimatorProxy& other);

  // Designer fields.
  engine::Ref<engine::Animator> animator;
  std::vector<AnimatorSpeedData> speeds;

  void VisitFields(engine::FieldVisitor& v) override;
  // Builds the table from `speeds`; a clip named twice keeps its first speed (logged).
  void OnFirstFrame() override;
  // Sets the animator's speed for the state it plays, ahead of the frame's animation step.
  void OnFrame() override;

  // Cross-fades to the state (the duration a fraction of the current state's length, as the
  // animator's CrossFade takes it). On the state already playing, the animator is rebound first:
  // every layer goes back to its default state, so the clip starts again from its beginning.
  void Play(std::string_view clipName, float fadeTime) override;
  // The length of the controller's clip of that name; 0 without one.
  float GetLength(std::string_view clipName) const override;
  // The table's speed, 1 for a clip it does not hold.
  float GetSpeed(std::string_view clipName) const override;
  // Sets or adds the table's entry; the animator takes it at the next frame.
  void SetSpeed(std::string_view clipName, float val) override;
  // Always 0: the state machine keeps normalized times only.
  float GetTime(std::string_view clipName) const override;
  bool IsPlaying(std::string_view clip) const override;
  // The current state's normalized time (it keeps counting past 1 while a state loops).
  float GetNormalizedTime(std::string_view clip) const override;
  // The controller's first clip of that name.
  std::optional<engine::AnimatorClip> GetClip(std::string_view clipName) const;

 private:
  std::map<std::string, float, std::less<>> _speeds;
};

}  // namespace Daruvex::Anim
