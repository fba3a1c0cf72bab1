/*
 * Sets the clock's time scale and fixed step together, and builds a delayed callback and a ramp on
 * top of that. Each overload goes through the single-argument ChangeTimeScale, which multiplies
 * the step recorded in OnCreate. Both routines measure real time, so a scale of 0 does not hold
 * them up.
 */
#include "framework/foundation/utilities/TimeTools.h"

#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/ScalarMath.h"
#include "framework/foundation/utilities/TimedEffect.h"

namespace Daruvex::Utilities {

void TimeTools::OnCreate() { _oriFixedDeltaTime = GetWorld().GetClock().FixedDeltaTime(); }

void TimeTools::ChangeTimeScale(float timeScale) {
  engine::Clock& clock = GetWorld().GetClock();
  clock.SetTimeScale(timeScale);
  // Of the scale the clock took: a clamped or refused value keeps both in proportion.
  clock.SetFixedDeltaTime(_oriFixedDeltaTime * clock.TimeScale());
}

engine::RoutineHandle TimeTools::ChangeTimeScale(float timeScale, float time, std::function<void()> action) {
  // Runs before the action is checked, so the scale changes even when there is no action to call.
  ChangeTimeScale(timeScale);
  if (!action) {
    engine::Log::Error("TimeTools.ChangeTimeScale: no action to call", this);
    return {};
  }
  if (!(time > 0.0f)) {
    action();
    return {};
  }
  return StartTimedEffect(*this, ActionAfterRoutine(time, std::move(action)));
}

engine::RoutineHandle TimeTools::ChangeTimeScale(float startScale, float endScale, float seconds) {
  if (!(seconds > 0.0f)) {
    ChangeTimeScale(endScale);
    return {};
  }
  return StartTimedEffect(*this, RampRoutine(startScale, endScale, seconds));
}

engine::Routine TimeTools::ActionAfterRoutine(float time, std::function<void()> action) {
  co_await engine::WaitRealSeconds{time};
  action();
}

engine::Routine TimeTools::RampRoutine(float startScale, float endScale, float seconds) {
  ChangeTimeScale(startScale);
  const double start = GetWorld().GetClock().RealtimeSinceStartup();
  co_await engine::EndOfFrame{};
  for (;;) {
    const double elapsed = GetWorld().GetClock().RealtimeSinceStartup() - start;
    // The last step lands on the end scale itself, not on a lerp short of it.
    if (elapsed >= static_cast<double>(seconds)) {
      ChangeTimeScale(endScale);
      co_return;
    }
    // A ramp from 1 to 0 over 2 seconds gives 0.75 after half a second.
    ChangeTimeScale(engine::Lerp(startScale, endScale, static_cast<float>(elapsed / seconds)));
    co_await engine::EndOfFrame{};
  }
}

}  // namespace Daruvex::Utilities
