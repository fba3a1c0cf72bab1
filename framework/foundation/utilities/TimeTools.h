#pragma once
// Changes the global time scale together with the fixed physics step, so that physics takes the
// same number of steps per second of game time whatever the scale; optionally with an action
// after some real time, or as a ramp over real time.
//
//   TimeTools::Instance()->ChangeTimeScale(0.01f, 3.0f, [this] { StopSlowMotion(); });
#include <functional>

#include "engine/core/Routine.h"
#include "framework/foundation/pattern/StandAloneSingleton.h"

namespace Daruvex::Utilities {

// Reached through Instance(), which creates its hidden object on first use.
class TimeTools : public Pattern::StandAloneSingleton<TimeTools> {
 public:
  TimeTools() = default;

  // Records the fixed step the world has now: every later scale multiplies this one.
  void OnCreate() override;

  // Time scale = `timeScale` (as the clock clamps it, 0..100); fixed step = the recorded step
  // times the scale that resulted. A scale of 0 runs no fixed steps (the clock keeps the step
  // above its floor).
  void ChangeTimeScale(float timeScale);
  // The same, then `action` after `time` seconds of real time: at once (and an empty handle)
  // when `time` <= 0.
  engine::RoutineHandle ChangeTimeScale(float timeScale, float time, std::function<void()> action);
  // From `startScale` to `endScale` over `seconds` of real time, once per frame, ending exactly
  // on `endScale`; `seconds` <= 0 goes straight to `endScale` (empty handle).
  engine::RoutineHandle ChangeTimeScale(float startScale, float endScale, float seconds);

 private:
  engine::Routine ActionAfterRoutine(float time, std::function<void()> action);
  engine::Routine RampRoutine(float startScale, float endScale, float seconds);

  float _oriFixedDeltaTime = 0.0f;
};

}  // namespace Daruvex::Utilities
