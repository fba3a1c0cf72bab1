#pragma once
// One timed change: a value moving from a start to an end over a duration, or a sequence of such
// changes. Tweens are owned by the world's TweenSystem (or by the sequence they were put in);
// callers keep a TweenHandle.
#include <cstdint>
#include <functional>
#include <limits>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopMode.h"

namespace engine {

class TweenSystem;
class TweenSequence;

class Tween {
 public:
  static constexpr float kInfinite = std::numeric_limits<float>::infinity();

  explicit Tween(float duration);
  virtual ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // ---- Settings (the timing ones only before the tween starts and outside a sequence) ---------
  float Delay() const { return delay_; }
  void SetDelay(float seconds);
  // Length of one loop.
  virtual float Duration() const { return duration_; }
  int Loops() const { return loops_; }
  LoopMode GetLoopMode() const { return loopMode_; }
  // A count of loops, or -1 for endless.
  void SetLoops(int loops, LoopMode mode);
  Ease GetEase() const { return ease_; }
  const EaseSettings& GetEaseSettings() const { return easeSettings_; }
  void SetEase(Ease ease, const EaseSettings& settings = {}) { ease_ = ease; easeSettings_ = settings; }
  bool UnscaledTime() const { return unscaledTime_; }
  void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }
  // A tween that is not killed when it completes stays in place (for Restart) until killed.
  bool AutoKill() const { return autoKill_; }
  void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
  // The object the tween changes: once it is destroyed the tween ends quietly.
  const RefBase& Target() const { return target_; }
  void SetTarget(const Object* target);
  bool TargetLost() const { return !target_.IsEmpty() && !target_; }
  // Value tweens: the end relative to the start; run from the end to the present value.
  virtual void SetRelative(bool) {}
  virtual void MakeFrom() {}

  std::function<void()> onStart;         // when the first loop begins (after the delay)
  std::function<void()> onUpdate;        // after every advance while running
  std::function<void()> onStepComplete;  // at the end of every loop
  std::function<void()> onComplete;      // once, when the last loop ends
  std::function<void()> onKill;          // once, when the tween is killed (not when its target died)

  // ---- State ------------------------------------------------------------------------------
  // Delay plus every loop; infinite for endless loops.
  float Span() const;
  float Elapsed() const { return elapsed_; }
  bool Started() const { return started_; }
  bool Completed() const { return completed_; }
  bool Killed() const { return killed_; }
  bool Playing() const { return playing_ && !killed_ && !completed_; }
  int CompletedLoops() const { return completedLoops_; }
  bool Nested() const { return parent_ != nullptr; }

  // ---- Control ----------------------------------------------------------------------------
  void Pause() { playing_ = false; }
  void Play() { playing_ = true; }
  // Moves the playhead forward by `seconds` and renders.
  void Advance(float seconds) { Goto(elapsed_ + seconds); }
  // Moves the playhead to `time` (delay included) and renders what lies between.
  void Goto(float time);
  // Jumps to the end, firing the completion callbacks (an endless tween ends its current loop).
  void Complete();
  // Back to the start values, running again from the beginning.
  void Restart();
  // Marks the tween dead (with its onKill); its owner drops it at the next update.
  void Kill();
  // Ends without any callback, as when the target is destroyed.
  void KillQuietly() { killed_ = true; }

 protected:
  // Runs once, when the first loop begins: read start values here.
  virtual void OnFirstStart() {}
  // Renders the content at `to` (0..Duration()), coming from `from`. `jump` moves there without
  // running what lies between (a loop restarting).
  virtual void MoveHead(float from, float to, bool jump) = 0;
  // Runs a callback; an exception is logged, never passed on.
  static void Fire(const std::function<void()>& fn);
  bool TimingLocked(const char* what) const;
  // Eased progress of head position `head`.
  float Progress(float head) const;

 private:
  friend class TweenSystem;
  friend class TweenSequence;

  void Locate(float t, int& loop, float& pos, bool& done) const;
  float HeadOf(int loop, float pos) const;
  bool Backward(int loop) const { return loopMode_ == LoopMode::YOYO && loop % 2 == 1; }
  void Finish();

  float delay_ = 0.0f;
  float duration_ = 0.0f;
  int loops_ = 1;
  LoopMode loopMode_ = LoopMode::RESTART;
  Ease ease_ = kDefaultEase;
  EaseSettings easeSettings_;
  bool unscaledTime_ = false;
  bool autoKill_ = true;
  RefBase target_;

  float elapsed_ = 0.0f;
  int curLoop_ = 0;
  float curHead_ = 0.0f;
  int completedLoops_ = 0;
  bool started_ = false;
  bool completed_ = false;
  bool killed_ = false;
  bool playing_ = true;

  // Bookkeeping of the owner.
  TweenSystem* system_ = nullptr;
  uint32_t slot_ = 0;
  Tween* parent_ = nullptr;
  int createdFrame_ = -1;
};

}  // namespace engine
