#pragma once
// Holds the window's frame loop to the display's refresh rate where vsync does not (a virtual
// display, a driver that ignores the swap interval): after each frame it sleeps out what is
// left of that frame's share of a second. Where vsync works the swap has already waited and
// there is next to nothing left to sleep.
#include <chrono>

namespace engine {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int kDefaultRate = 60;  // Hz, where the display does not say

  // `refreshRate` in Hz; 0 or less (unknown) gives the default.
  explicit FramePacer(int refreshRate);

  int Rate() const { return rate_; }
  // How long to wait after a frame that ended at `now`, moving the next frame's deadline on. A
  // late frame starts the schedule afresh, so the frames after a stall are not rushed.
  Clock::duration WaitAfterFrame(Clock::time_point now);
  // Sleeps that wait.
  void Pace();

 private:
  int rate_;
  Clock::duration period_;
  Clock::time_point next_{};  // the earliest end of the next frame, once started
  bool started_ = false;
};

}  // namespace engine
