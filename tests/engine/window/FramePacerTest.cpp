// The window's frame cap, on made-up frame end times: quick frames wait out the rest of their
// share of a second, slow ones wait nothing and do not make the next ones hurry.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/window/FramePacer.h"

namespace {

using engine::FramePacer;
using Ms = std::chrono::duration<double, std::milli>;

double WaitMs(FramePacer& pacer, FramePacer::Clock::time_point start, double endMs) {
  const auto end = start + std::chrono::duration_cast<FramePacer::Clock::duration>(Ms(endMs));
  return Ms(pacer.WaitAfterFrame(end)).count();
}

TEST(FramePacerTest, TheRateIsTheDisplaysOrSixtyWhenUnknown) {
  EXPECT_EQ(FramePacer(144).Rate(), 144);
  EXPECT_EQ(FramePacer(0).Rate(), 60);
  EXPECT_EQ(FramePacer(-1).Rate(), 60);
}

TEST(FramePacerTest, QuickFramesWaitOutTheirShareAndSlowOnesStartAfresh) {
  struct Frame {
    double endMs;   // when the frame's work and swap ended, from the first frame's end
    double waitMs;  // what the pacer asks to wait
  };
  // At 50 Hz each frame has 20 ms.
  const Frame frames[] = {
      {0.0, 0.0},    // the first frame sets the schedule: the next may end at 20
      {1.0, 19.0},   // quick
      {21.0, 19.0},  // 1 ms of work after waking at 20
      {59.5, 0.5},   // slow, but in time for 60
      {95.0, 0.0},   // a stall: late for 80, no wait; the schedule restarts at 115
      {96.0, 19.0},  // not hurried to catch up
      {135.0, 0.0},  // ran from 115 to exactly its deadline
      {136.0, 19.0},
  };
  FramePacer pacer(50);
  const auto start = FramePacer::Clock::now();
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.endMs);
    EXPECT_NEAR(WaitMs(pacer, start, f.endMs), f.waitMs, 1e-3);
  }
}

}  // namespace
