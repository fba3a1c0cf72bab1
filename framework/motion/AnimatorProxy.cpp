/*
 * Drives an animator by clip name and keeps a speed for each clip. OnFirstFrame loads the
 * designer's table into _speeds, SetSpeed changes that map, and OnFrame applies the entry of the
 * active state to the whole animator. A speed change therefore reaches the animator at the next
 * OnFrame, not at the call.
 */
#include "framework/motion/AnimatorProxy.h"

#include <limits>

#include "engine/core/Log.h"
#include "framework/foundation/utilities/AnimationTools.h"

namespace Daruvex::Anim {

namespace {
// State and transition queries look at this layer alone.
constexpr int kLayer = 0;
}  // namespace

void AnimatorSpeedData::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "clip", clip);
  engine::VisitField(v, "speed", speed);
}

// The runtime map _speeds is not copied. The copy fills its own from the table in OnFirstFrame, so
// changes made through SetSpeed stay with the original.
AnimatorProxy::AnimatorProxy(const AnimatorProxy& other)
    : CopyableComponent(other), animator(other.animator), speeds(other.speeds) {}

void AnimatorProxy::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "animator", animator);
  engine::VisitField(v, "speeds", speeds);
}

void AnimatorProxy::OnFirstFrame() {
  for (const AnimatorSpeedData& entry : speeds) {
    if (entry.clip.empty()) continue;
    if (!_speeds.try_emplace(entry.clip, entry.speed).second) {
      engine::Log::Warning("AnimatorProxy \"" + Name() + "\": clip \"" + entry.clip +
                               "\" is in the speed table twice; its first speed is kept",
                           this);
    }
  }
}

void AnimatorProxy::OnFrame() {
  engine::Animator* a = animator.Get();
  if (a == nullptr) return;
  // The state being faded into sets the pace from the start of the fade.
  engine::StateInfo info = a->GetCurrentStateInfo(kLayer);
  if (a->IsInTransition(kLayer)) {
    const engine::StateInfo next = a->GetNextStateInfo(kLayer);
    // A next state of zero length does not take over; the current state then keeps setting the
    // pace.
    if (next.length > 0.0f) info = next;
  }
  for (const auto& [name, speed] : _speeds) {
    if (info.IsName(name)) {
      a->SetSpeed(speed);
      return;
    }
  }
  // Without this reset, a state with no entry would inherit the speed of the one before it.
  a->SetSpeed(1.0f);
}

void AnimatorProxy::Play(std::string_view clipName, float fadeTime) {
  engine::Animator* a = animator.Get();
  if (a == nullptr) return;
  // Only the current state is compared, so a clip still being faded into does not trigger the
  // rebind.
  if (a->GetCurrentStateInfo(kLayer).IsName(clipName)) a->Rebind();
  a->CrossFade(clipName, fadeTime);
}

float AnimatorProxy::GetLength(std::string_view clipName) const {
  const std::optional<engine::AnimatorClip> clip = GetClip(clipName);
  return clip ? clip->length : 0.0f;
}

// The fallback matches the 1 that OnFrame applies, so GetRealLength equals GetLength for a clip
// with no entry.
float AnimatorProxy::GetSpeed(std::string_view clipName) const {
  const auto it = _speeds.find(clipName);
  return it != _speeds.end() ? it->second : 1.0f;
}

void AnimatorProxy::SetSpeed(std::string_view clipName, float val) {
  const auto it = _speeds.find(clipName);
  if (it != _speeds.end()) {
    it->second = val;
  } else {
    _speeds.emplace(std::string(clipName), val);
  }
}

float AnimatorProxy::GetTime(std::string_view) const { return 0.0f; }

// During a fade the incoming clip does not count as playing until it is the current state,
// although OnFrame already uses its speed.
bool AnimatorProxy::IsPlaying(std::string_view clip) const {
  const engine::Animator* a = animator.Get();
  return a != nullptr && !clip.empty() && a->GetCurrentStateInfo(kLayer).IsName(clip);
}

float AnimatorProxy::GetNormalizedTime(std::string_view clip) const {
  if (!IsPlaying(clip)) return -std::numeric_limits<float>::infinity();
  // IsPlaying returned true, so the animator is known to be set here.
  return animator->GetCurrentStateInfo(kLayer).normalizedTime;
}

std::optional<engine::AnimatorClip> AnimatorProxy::GetClip(std::string_view clipName) const {
  return Utilities::AnimationTools::GetClip(animator.Get(), clipName);
}

}  // namespace Daruvex::Anim
