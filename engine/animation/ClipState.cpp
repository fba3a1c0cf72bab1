/*
 * Keeps one clip's playback settings. Changes to the mixing list mark the player's bindings dirty,
 * while setting the weight or enabling changes only the state itself.
 */
#include "engine/animation/ClipState.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Transform.h"

namespace engine {

ClipState::ClipState(std::string name, std::shared_ptr<const MotionClip> clip, ClipPlayer& player)
    : name_(std::move(name)), clip_(std::move(clip)), player_(&player) {
  // Read through the member, because the `clip` parameter has been moved from and is null here;
  // the clip must not be null.
  layer_ = clip_->layer;
  wrapMode_ = clip_->wrapMode;
}

float ClipState::Length() const { return std::max(clip_->Length(), 1e-4f); }

// A weight set directly cancels a running fade and the stop that was due at its end.
void ClipState::SetWeight(float weight) {
  weight_ = weight;
  fading_ = false;
  stopWhenFaded_ = false;
}

void ClipState::SetEnabled(bool enabled) { enabled_ = enabled; }

void ClipState::AddMixingTransform(Transform& transform, bool recursive) {
  const Ref<Transform> ref(transform);
  for (Mix& m : mixing_) {
    // A transform is listed once; adding it again only replaces its recursive flag.
    if (m.transform == ref) {
      m.recursive = recursive;
      player_->MarkDirty();
      return;
    }
  }
  mixing_.push_back(Mix{ref, recursive});
  player_->MarkDirty();
}

void ClipState::RemoveMixingTransform(Transform& transform) {
  const Ref<Transform> ref(transform);
  mixing_.erase(std::remove_if(mixing_.begin(), mixing_.end(), [&](const Mix& m) { return m.transform == ref; }),
                mixing_.end());
  player_->MarkDirty();
}

}  // namespace engine
