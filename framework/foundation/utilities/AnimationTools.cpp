/*
 * Starts or queues clips on a clip player and finds an animator's clips by name, keeping no state
 * between calls; a null player or animator gives no effect or an empty result.
 */
#include "framework/foundation/utilities/AnimationTools.h"

namespace Daruvex::Utilities {

void AnimationTools::PlayAnim(engine::ClipPlayer* animEngine, std::string_view anim, float fadeInTime,
                              engine::ClipQueueMode queueMode, engine::ClipPlayMode playMode) {
  if (animEngine == nullptr || anim.empty()) return;
  if (animEngine->IsPlaying(anim)) {
    animEngine->CrossFadeQueued(anim, fadeInTime, queueMode, playMode);
  } else {
    animEngine->CrossFade(anim, fadeInTime, playMode);
  }
}

std::optional<engine::AnimatorClip> AnimationTools::GetClip(const engine::Animator* animator,
                                                            std::string_view clipName) {
  if (animator == nullptr) return std::nullopt;
  for (const engine::AnimatorClip& clip : animator->Clips()) {
    // Returned by value, so the caller gets a copy rather than a reference into the animator's
    // list.
    if (clip.name == clipName) return clip;
  }
  return std::nullopt;
}

}  // namespace Daruvex::Utilities
