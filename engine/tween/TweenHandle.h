#pragma once
// What callers keep of a tween: a weak handle that reads inactive once the tween is gone. Every
// setting returns the handle, so a tween is configured in one expression; on a dead handle the
// calls do nothing.
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopMode.h"

namespace engine {

class Object;
class Tween;

class TweenHandle {
 public:
  TweenHandle() = default;

  // Alive: neither killed nor dropped.
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }
  bool IsPlaying() const;
  bool IsComplete() const;
  float Elapsed() const;
  // Delay plus all loops (infinite for endless loops); 0 for a dead handle.
  float Span() const;
  int CompletedLoops() const;

  TweenHandle& SetEase(Ease ease, const EaseSettings& settings = {});
  TweenHandle& SetDelay(float seconds);
  TweenHandle& SetLoops(int loops, LoopMode mode);
  TweenHandle& SetLoops(int loops);
  // On unscaled time the tween runs whatever the time scale.
  TweenHandle& SetUnscaledTime(bool unscaled = true);
  TweenHandle& SetAutoKill(bool autoKill);
  TweenHandle& SetTarget(const Object* target);
  // The end value is taken relative to the start value (value tweens).
  TweenHandle& SetRelative(bool relative = true);
  // Runs from the given end to the value the target has now, which is set to the start at once
  // (value tweens).
  TweenHandle& From();
  TweenHandle& OnStart(std::function<void()> fn);
  TweenHandle& OnUpdate(std::function<void()> fn);
  TweenHandle& OnStepComplete(std::function<void()> fn);
  TweenHandle& OnComplete(std::function<void()> fn);
  TweenHandle& OnKill(std::function<void()> fn);

  // Ends the tween; with `complete` it first jumps to its end and fires the completion callbacks.
  // Tweens inside a sequence follow their sequence and ignore this.
  void Kill(bool complete = false);
  void Complete();
  void Pause();
  void Play();
  void Restart();
  void Goto(float time);

  // The tween itself, while alive; valid only until the next frame step.
  Tween* Get() const;

  friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

 private:
  friend class TweenSystem;
  TweenHandle(uint32_t system, uint32_t slot, uint32_t generation)
      : system_(system), slot_(slot), generation_(generation) {}

  uint32_t system_ = 0;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
