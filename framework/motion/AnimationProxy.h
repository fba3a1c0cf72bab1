#pragma once
// The animation proxy over a clip player: clips by the names of the player's states. Without a
// player every query gives its neutral value (0, not playing) and Play does nothing.
#include <string_view>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Ref.h"
#include "framework/motion/AnimProxy.h"

namespace Daruvex::Anim {

class AnimationProxy : public engine::CopyableComponent<AnimationProxy, AnimProxy> {
 public:
  engine::Ref<engine::ClipPlayer> animation;  // set in the editor

  void VisitFields(engine::FieldVisitor& v) override;

  // Cross-fades at once, stopping every other clip (a clip that already plays is faded into a
  // fresh copy rather than rewound).
  void Play(std::string_view clipName, float fadeTime) override;
  float GetLength(std::string_view clipName) const override;
  float GetSpeed(std::string_view clipName) const override;
  void SetSpeed(std::string_view clipName, float val) override;
  float GetTime(std::string_view clipName) const override;
  bool IsPlaying(std::string_view clip) const override;
  // The clip state's normalized time (it keeps counting past 1 while a clip loops).
  float GetNormalizedTime(std::string_view clip) const override;

 private:
  const engine::ClipState* State(std::string_view clipName) const;
};

}  // namespace Daruvex::Anim
