#pragma once
// The world's clock: frame deltas, scaled and unscaled time, the time scale and the fixed step.

namespace engine {

class Clock {
 public:
  static constexpr float kDefaultFixedDeltaTime = 0.02f;
  static constexpr float kDefaultMaximumDeltaTime = 1.0f / 3.0f;
  // The fixed step never falls below this, so a time scale of 0 cannot make the fixed loop spin.
  static constexpr float kMinFixedDeltaTime = 1e-4f;
  static constexpr float kMaxTimeScale = 100.0f;

  // Starts a frame whose real length was `realDelta` seconds (fixed in headless runs).
  void BeginFrame(float realDelta);

  float DeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  float UnscaledDeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : unscaledDeltaTime_; }
  float SmoothDeltaTime() const { return smoothDeltaTime_; }
  // Scaled time since start-up (the time at the start of this frame).
  float Time() const { return inFixedStep_ ? fixedTime_ : time_; }
  float UnscaledTime() const { return unscaledTime_; }
  double RealtimeSinceStartup() const { return realtime_; }
  float TimeSinceSceneLoad() const { return time_ - sceneLoadTime_; }
  float TimeScale() const { return timeScale_; }
  float FixedDeltaTime() const { return fixedDeltaTime_; }
  float FixedTime() const { return fixedTime_; }
  float MaximumDeltaTime() const { return maximumDeltaTime_; }
  int FrameCount() const { return frameCount_; }
  bool InFixedStep() const { return inFixedStep_; }

  // Clamped to 0..100.
  void SetTimeScale(float scale);
  // Clamped to at least kMinFixedDeltaTime.
  void SetFixedDeltaTime(float step);
  void SetMaximumDeltaTime(float maxDelta);

  // Fixed-step bookkeeping for the frame loop.
  bool TakeFixedStep();  // true while a fixed step is owed; enters the step
  void EndFixedStep() { inFixedStep_ = false; }
  // Time since the scene was loaded restarts now.
  void MarkSceneLoaded() { sceneLoadTime_ = time_; }

 private:
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float smoothDeltaTime_ = 0.0f;
  float time_ = 0.0f;
  float unscaledTime_ = 0.0f;
  double realtime_ = 0.0;
  float sceneLoadTime_ = 0.0f;
  float timeScale_ = 1.0f;
  float fixedDeltaTime_ = kDefaultFixedDeltaTime;
  float maximumDeltaTime_ = kDefaultMaximumDeltaTime;
  float fixedTime_ = 0.0f;
  float fixedOwed_ = 0.0f;
  int frameCount_ = 0;
  int fixedStepsThisFrame_ = 0;
  bool inFixedStep_ = false;
};

// Reads the clock of the current world; zero when there is none.
class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float SmoothDeltaTime();
  static float TimeSinceStartup();
  static float UnscaledTime();
  static double RealtimeSinceStartup();
  static float TimeSinceSceneLoad();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float step);
  static float MaximumDeltaTime();
  static int FrameCount();
};

}  // namespace engine
