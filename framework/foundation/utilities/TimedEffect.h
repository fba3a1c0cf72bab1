#pragma once
// Shared by the timed-effect services (audio, material, particle, time): an effect runs as a
// routine on the service's own object, and its starter hands back a handle only while there is
// something left to stop. Fades move a value between 0 and 1 once per frame.
#include <algorithm>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace Daruvex::Utilities {

// Starts `routine` on `host` (its first step runs now); an empty handle when it already ended.
inline engine::RoutineHandle StartTimedEffect(engine::Component& host, engine::Routine routine) {
  const engine::RoutineHandle handle = host.StartRoutine(std::move(routine));
  return host.GetWorld().Routines().IsRunning(handle) ? handle : engine::RoutineHandle{};
}

// Lets a fade step at most once per frame. A fade steps at the end of each frame, but one that
// begins mid-frame (inside its starter, or after a wait that resumes before the frame's end)
// takes its first step at once, and must not take a second one at that frame's end.
class FrameStep {
 public:
  bool Take() {
    const int frame = engine::Time::FrameCount();
    if (frame == last_) return false;
    last_ = frame;
    return true;
  }

 private:
  int last_ = -1;
};

// One step of a fade of `value` toward `target` (0 or 1) by `delta` over `fadeTime` seconds.
// False once the fade is over (no fade time, or the target reached), with `value` exactly on
// the target; true while it goes on.
inline bool FadeValue(float& value, float target, float fadeTime, float delta) {
  const bool up = target > 0.0f;
  if (!(fadeTime > 0.0f) || (up ? value >= target : value <= target)) {
    value = target;
    return false;
  }
  const float step = delta / fadeTime;
  value = up ? std::min(target, value + step) : std::max(target, value - step);
  return true;
}

}  // namespace Daruvex::Utilities
