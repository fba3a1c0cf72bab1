/*
 * Turns measured frame times into capped, scaled and smoothed game times, and deals out fixed
 * steps from the time owed. BeginFrame adds a frame's scaled time to fixedOwed_, and each
 * TakeFixedStep that returns true pays one step off; a remainder shorter than a step carries into
 * the next frame. The Time functions forward to the current world's clock and have fallbacks for
 * when there is none.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace engine {
namespace {
// Bounds the fixed steps of one frame whatever the settings: a frame never stalls on them.
constexpr int kMaxFixedStepsPerFrame = 64;
}  // namespace

void Clock::BeginFrame(float realDelta) {
  if (!std::isfinite(realDelta) || realDelta < 0.0f) realDelta = 0.0f;
  const float capped = std::min(realDelta, maximumDeltaTime_);
  ++frameCount_;
  // Only realtime_ gets the uncapped time. With a cap of 0.1 and a scale of 2, a frame of 0.5 adds
  // 0.5 to realtime_, 0.1 to unscaledTime_ and 0.2 to time_.
  realtime_ += realDelta;
  unscaledDeltaTime_ = capped;
  unscaledTime_ += capped;
  deltaTime_ = capped * timeScale_;
  time_ += deltaTime_;
  // Moves a fifth of the way to the new delta, so 0.010 becomes 0.012 for a delta of 0.020. The
  // first frame has nothing to blend with and takes its delta as it is.
  smoothDeltaTime_ = frameCount_ == 1 ? deltaTime_ : smoothDeltaTime_ + (deltaTime_ - smoothDeltaTime_) * 0.2f;
  fixedOwed_ = std::min(fixedOwed_ + deltaTime_, maximumDeltaTime_ * std::max(timeScale_, 1.0f));
  fixedStepsThisFrame_ = 0;
}

bool Clock::TakeFixedStep() {
  // A small tolerance keeps an exact multiple of the step (0.02 in 0.04) from losing a step to rounding.
  if (fixedOwed_ + 1e-6f < fixedDeltaTime_ || fixedStepsThisFrame_ >= kMaxFixedStepsPerFrame) {
    // Once 64 steps are taken, the rest of the owed time is dropped, not caught up next frame.
    if (fixedStepsThisFrame_ >= kMaxFixedStepsPerFrame) fixedOwed_ = 0.0f;
    return false;
  }
  // The tolerance can let through a step that is slightly short, and max keeps the debt from going
  // negative.
  fixedOwed_ = std::max(0.0f, fixedOwed_ - fixedDeltaTime_);
  fixedTime_ += fixedDeltaTime_;
  ++fixedStepsThisFrame_;
  inFixedStep_ = true;
  return true;
}

void Clock::SetTimeScale(float scale) {
  // clamp would let NaN through, and time_ would then stay NaN for good.
  if (!std::isfinite(scale)) return;
  timeScale_ = std::clamp(scale, 0.0f, kMaxTimeScale);
}

void Clock::SetFixedDeltaTime(float step) {
  if (!std::isfinite(step)) return;
  fixedDeltaTime_ = std::max(step, kMinFixedDeltaTime);
}

void Clock::SetMaximumDeltaTime(float maxDelta) {
  if (!std::isfinite(maxDelta)) return;
  maximumDeltaTime_ = std::max(maxDelta, kMinFixedDeltaTime);
}

namespace {
const Clock* CurrentClock() {
  World* w = World::Current();
  return w != nullptr ? &w->GetClock() : nullptr;
}
}  // namespace

float Time::DeltaTime() { auto* c = CurrentClock(); return c ? c->DeltaTime() : 0.0f; }
float Time::UnscaledDeltaTime() { auto* c = CurrentClock(); return c ? c->UnscaledDeltaTime() : 0.0f; }
float Time::SmoothDeltaTime() { auto* c = CurrentClock(); return c ? c->SmoothDeltaTime() : 0.0f; }
// Scaled and capped game time, which stands still at a time scale of 0, unlike
// RealtimeSinceStartup.
float Time::TimeSinceStartup() { auto* c = CurrentClock(); return c ? c->Time() : 0.0f; }
float Time::UnscaledTime() { auto* c = CurrentClock(); return c ? c->UnscaledTime() : 0.0f; }
double Time::RealtimeSinceStartup() { auto* c = CurrentClock(); return c ? c->RealtimeSinceStartup() : 0.0; }
float Time::TimeSinceSceneLoad() { auto* c = CurrentClock(); return c ? c->TimeSinceSceneLoad() : 0.0f; }
float Time::TimeScale() { auto* c = CurrentClock(); return c ? c->TimeScale() : 1.0f; }
float Time::FixedDeltaTime() { auto* c = CurrentClock(); return c ? c->FixedDeltaTime() : Clock::kDefaultFixedDeltaTime; }
float Time::MaximumDeltaTime() { auto* c = CurrentClock(); return c ? c->MaximumDeltaTime() : Clock::kDefaultMaximumDeltaTime; }
int Time::FrameCount() { auto* c = CurrentClock(); return c ? c->FrameCount() : 0; }

// Without a current world the setting is dropped, not kept for a later one.
void Time::SetTimeScale(float scale) {
  if (World* w = World::Current()) w->GetClock().SetTimeScale(scale);
}
void Time::SetFixedDeltaTime(float step) {
  if (World* w = World::Current()) w->GetClock().SetFixedDeltaTime(step);
}

}  // namespace engine
