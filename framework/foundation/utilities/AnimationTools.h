#pragma once
// Cross-fades on the clip player, and clip look-ups on a state-machine animator.
#include <optional>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"

namespace Daruvex::Utilities {

class AnimationTools {
 public:
  AnimationTools() = default;

  // Cross-fades to the clip `anim` over `fadeInTime`. When that clip already plays, the fade is
  // queued (`queueMode`) instead, so that the clip runs on rather than restarting. Nothing
  // without a player or a clip name.
  static void PlayAnim(engine::ClipPlayer* animEngine, std::string_view anim, float fadeInTime,
                       engine::ClipQueueMode queueMode = engine::ClipQueueMode::PLAY_NOW,
                       engine::ClipPlayMode playMode = engine::ClipPlayMode::STOP_ALL);
  // The first clip of the animator's controller named `clipName`; none without an animator or
  // such a clip.
  static std::optional<engine::AnimatorClip> GetClip(const engine::Animator* animator, std::string_view clipName);
};

}  // namespace Daruvex::Utilities
