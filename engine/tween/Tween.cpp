/*
 * Moves a tween's playhead through its delay and loops and fires the callbacks on the way. Goto
 * does the work: Locate turns the time into a loop and a position, MoveHead renders the way there
 * loop by loop, and Finish reports the end. Advance, Complete and Restart build on it. Callbacks
 * run in the middle of this and may kill the tween, which is why killed_ is read repeatedly.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

const char* ToString(LoopMode mode) {
  switch (mode) {
    case LoopMode::RESTART: return "RESTART";
    case LoopMode::YOYO: return "YOYO";
  }
  return "UNKNOWN";
}

Tween::Tween(float duration) : duration_(std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f) {}

Tween::~Tween() {
  if (system_ != nullptr) system_->ReleaseSlot(slot_);
}

bool Tween::TimingLocked(const char* what) const {
  // Span and Locate work from the delay and the loop count, so changing either midway would shift
  // what elapsed_ stands for.
  if (parent_ == nullptr && !started_) return false;
  Log::Warning(std::string("Tween: ") + what + " ignored on a tween that has started or sits in a sequence");
  return true;
}

void Tween::SetDelay(float seconds) {
  if (TimingLocked("SetDelay")) return;
  delay_ = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
}

void Tween::SetLoops(int loops, LoopMode mode) {
  if (TimingLocked("SetLoops")) return;
  // Negative counts become -1 and 0 becomes 1, so loops_ is either -1 or at least 1.
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopMode_ = mode;
}

void Tween::SetTarget(const Object* target) { target_ = RefBase(target); }

float Tween::Span() const {
  if (loops_ < 0) return kInfinite;
  // A delay of 1 and three loops of 2 seconds give 7.
  return delay_ + Duration() * static_cast<float>(loops_);
}

float Tween::Progress(float head) const {
  const float d = Duration();
  return ApplyEase(ease_, d > 0.0f ? head / d : 1.0f, easeSettings_);
}

void Tween::Fire(const std::function<void()>& fn) {
  if (!fn) return;
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Exception(std::string("Tween callback: ") + e.what());
  } catch (...) {
    Log::Exception("Tween callback: unknown exception");
  }
}

void Tween::Locate(float t, int& loop, float& pos, bool& done) const {
  const float d = Duration();
  done = false;
  if (d <= 0.0f) {
    // A zero-length tween sits at its end at once.
    loop = loops_ < 0 ? 0 : loops_ - 1;
    pos = 0.0f;
    done = loops_ >= 0;
    return;
  }
  // With d = 1 and 4 loops, t = 2.5 is loop 2 at 0.5. At t = 4 the branch below gives loop 3 at
  // its end rather than a fifth loop at 0.
  const float n = std::floor(t / d);
  if (loops_ >= 0 && n >= static_cast<float>(loops_)) {
    loop = loops_ - 1;
    pos = d;
    done = true;
    return;
  }
  loop = static_cast<int>(n);
  pos = std::clamp(t - n * d, 0.0f, d);
}

float Tween::HeadOf(int loop, float pos) const {
  const float d = Duration();
  if (d <= 0.0f) return Backward(loop) ? 0.0f : d;
  return Backward(loop) ? d - pos : pos;
}

void Tween::Goto(float time) {
  if (killed_) return;
  // For a finite tween, an infinite or NaN time means the end.
  if (!std::isfinite(time) && loops_ >= 0) time = Span();
  time = std::max(0.0f, time);
  if (loops_ >= 0) time = std::min(time, Span());
  elapsed_ = time;
  if (time < delay_) {
    if (!started_) return;
    time = delay_;  // a started tween rewound into its delay shows its start
  }
  if (!started_) {
    // Set before the hooks run, so a timing setter called from onStart is refused and a nested
    // Goto does not start the tween twice.
    started_ = true;
    OnFirstStart();
    Fire(onStart);
    if (killed_) return;
    curLoop_ = 0;
    curHead_ = 0.0f;  // the content is rendered from here on below
  }
  const float d = Duration();
  int loop = 0;
  float pos = 0.0f;
  bool done = false;
  Locate(time - delay_, loop, pos, done);

  // Forward over loop ends.
  while (curLoop_ < loop) {
    const float end = Backward(curLoop_) ? 0.0f : d;
    MoveHead(curHead_, end, false);
    curHead_ = end;
    ++curLoop_;
    completedLoops_ = curLoop_;
    Fire(onStepComplete);
    if (killed_) return;
    // Going from loop 0 to loop 5, the first pass ends loop 0, three loops are only counted, and
    // the next pass renders loop 4 to its end. onStepComplete still fires five times.
    if (loop - curLoop_ > 1) {
      // Whole loops skipped in one advance only count.
      const int skipped = loop - curLoop_ - 1;
      for (int i = 0; i < skipped && !killed_; ++i) Fire(onStepComplete);
      curLoop_ += skipped;
      completedLoops_ = curLoop_;
    }
    if (loopMode_ == LoopMode::RESTART) {
      MoveHead(curHead_, 0.0f, true);
      curHead_ = 0.0f;
    } else {
      // A yoyo loop begins where the one before it ended, so no jump is rendered. The side is
      // worked out anew because skipped loops may have changed it.
      curHead_ = Backward(curLoop_) ? d : 0.0f;
    }
  }
  // Backward over loop starts (a sequence running back, or Goto to an earlier time).
  while (curLoop_ > loop) {
    // Mirrors the forward pass without onStepComplete: run to this loop's start, then enter the
    // previous loop at its end.
    const float start = Backward(curLoop_) ? d : 0.0f;
    MoveHead(curHead_, start, false);
    --curLoop_;
    if (loopMode_ == LoopMode::RESTART) {
      MoveHead(start, d, true);
      curHead_ = d;
    } else {
      curHead_ = start;
    }
    completedLoops_ = curLoop_;
    completed_ = false;
  }
  const float head = HeadOf(loop, pos);
  MoveHead(curHead_, head, false);
  curHead_ = head;
  if (!done) completed_ = false;
  Fire(onUpdate);
  if (killed_) return;
  // completed_ keeps a second Goto to the end from firing the completion callbacks again.
  if (done && !completed_) Finish();
}

void Tween::Finish() {
  completed_ = true;
  completedLoops_ = loops_;
  // The last loop's step callback comes from here, as Goto's forward pass covers only the loops
  // before it.
  Fire(onStepComplete);
  if (killed_) return;
  Fire(onComplete);
}

void Tween::Complete() {
  if (killed_ || completed_) return;
  if (loops_ >= 0) {
    Goto(Span());
    return;
  }
  // Starting first lets OnFirstStart run before the end is rendered.
  if (!started_) Goto(delay_);
  if (killed_) return;
  const float end = Backward(curLoop_) ? 0.0f : Duration();
  MoveHead(curHead_, end, false);
  curHead_ = end;
  Finish();
}

void Tween::Restart() {
  if (killed_) return;
  if (started_) {
    MoveHead(curHead_, 0.0f, true);
  }
  curHead_ = 0.0f;
  curLoop_ = 0;
  completedLoops_ = 0;
  completed_ = false;
  elapsed_ = 0.0f;
  playing_ = true;
  // started_ stays true, so onStart does not fire again. A tween that never started renders
  // nothing yet.
  if (started_) Goto(0.0f);
}

void Tween::Kill() {
  if (killed_) return;
  // Set before the callback, so a Kill from within onKill returns at once.
  killed_ = true;
  Fire(onKill);
}

}  // namespace engine
