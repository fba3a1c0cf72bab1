/*
 * Keeps a running deadline one refresh period ahead and sleeps until it when a frame ends early.
 */
#include "engine/window/FramePacer.h"

#include <thread>

namespace engine {

FramePacer::FramePacer(int refreshRate)
    : rate_(refreshRate > 0 ? refreshRate : kDefaultRate),
      period_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate_))) {}

FramePacer::Clock::duration FramePacer::WaitAfterFrame(Clock::time_point now) {
  if (!started_ || now >= next_) {
    started_ = true;
    next_ = now + period_;
    return Clock::duration::zero();
  }
  const Clock::duration wait = next_ - now;
  // Steps from the old deadline, not from `now`: with a 10 ms period and a deadline at 30, a frame
  // ending at 24 waits 6 and the next deadline is 40, not 34.
  next_ += period_;
  return wait;
}

void FramePacer::Pace() {
  const Clock::duration wait = WaitAfterFrame(Clock::now());
  if (wait > Clock::duration::zero()) std::this_thread::sleep_for(wait);
}

}  // namespace engine
