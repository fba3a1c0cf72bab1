/*
 * Answers clip queries from the player's state of that name. The read-only queries share State,
 * which folds a missing player and a missing clip into one null, so each needs a single check
 * before its neutral value.
 */
#include "framework/motion/AnimationProxy.h"

#include <limits>

#include "framework/foundation/utilities/AnimationTools.h"

namespace Daruvex::Anim {

void AnimationProxy::VisitFields(engine::FieldVisitor& v) { engine::VisitField(v, "animation", animation); }

const engine::ClipState* AnimationProxy::State(std::string_view clipName) const {
  const engine::ClipPlayer* player = animation.Get();
  return player != nullptr ? player->GetState(clipName) : nullptr;
}

void AnimationProxy::Play(std::string_view clipName, float fadeTime) {
  Utilities::AnimationTools::PlayAnim(animation.Get(), clipName, fadeTime, engine::ClipQueueMode::PLAY_NOW,
                                      engine::ClipPlayMode::STOP_ALL);
}

float AnimationProxy::GetLength(std::string_view clipName) const {
  const engine::ClipState* s = State(clipName);
  return s != nullptr ? s->Length() : 0.0f;
}

float AnimationProxy::GetSpeed(std::string_view clipName) const {
  const engine::ClipState* s = State(clipName);
  // With speed 0 for an unknown clip, the inherited GetRealLength returns 0 instead of dividing.
  return s != nullptr ? s->Speed() : 0.0f;
}

void AnimationProxy::SetSpeed(std::string_view clipName, float val) {
  engine::ClipPlayer* player = animation.Get();
  // State hands out a const pointer, so the setter repeats the lookup on the mutable player.
  if (engine::ClipState* s = player != nullptr ? player->GetState(clipName) : nullptr) s->SetSpeed(val);
}

float AnimationProxy::GetTime(std::string_view clipName) const {
  const engine::ClipState* s = State(clipName);
  return s != nullptr ? s->Time() : 0.0f;
}

bool AnimationProxy::IsPlaying(std::string_view clip) const {
  const engine::ClipPlayer* player = animation.Get();
  return player != nullptr && !clip.empty() && player->IsPlaying(clip);
}

float AnimationProxy::GetNormalizedTime(std::string_view clip) const {
  // A clip can have a state without playing, so IsPlaying is asked first; the state's own time is
  // used only for a clip that plays.
  const engine::ClipState* s = IsPlaying(clip) ? State(clip) : nullptr;
  return s != nullptr ? s->NormalizedTime() : -std::numeric_limits<float>::infinity();
}

}  // namespace Daruvex::Anim
