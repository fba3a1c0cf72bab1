// A long scripted run holds its memory: six thousand button presses on the stage selection leave
// the heap where the first fifteen hundred left it.
#include <gtest/gtest.h>

#include <malloc.h>

#include <cstddef>

#include "FlowWorld.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count of live heap bytes (freed memory waiting in its quarantine is
// not counted, which the process size would count).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace flowtest {
namespace {

// Bytes the program has allocated and not freed.
std::size_t LiveHeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

class LongRunMemory : public FlowWorld {};

TEST_F(LongRunMemory, ButtonPressesOnTheStageSelectionDoNotGrowTheHeap) {
  Start();
  world->SetFrameDelta(1.0f / 60.0f);
  Tap(5.5);
  ASSERT_TRUE(RunUntilScene("SelectStage", 12.0f));
  engine::LogCapture log;
  // 7,500 presses of Hint, one every other frame: each plays the button sound and opens or
  // closes the hint, and none saves. The whole script is there before anything is measured.
  const double from = engine::Time::TimeSinceStartup() + 0.1;
  const double step = 2.0 * world->FrameDelta();
  constexpr int kWarmUp = 1500;
  constexpr int kMeasured = 6000;
  for (int i = 0; i < kWarmUp + kMeasured; ++i) Click(from + step * i, SelectButton("BtnHint"));
  // Warm up: pools, buffers and the recorder's store reach their working sizes.
  RunUntil(static_cast<float>(from + step * kWarmUp));
  const std::size_t before = LiveHeapBytes();
  RunUntil(static_cast<float>(from + step * (kWarmUp + kMeasured)) + 0.1f);
  const std::size_t after = LiveHeapBytes();
  EXPECT_EQ(input->PendingCount(), 0u);
  EXPECT_FALSE(OneShotTimes("Button").empty());
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors(log);
  // Each press used to keep a few hundred bytes for good: 6,000 presses, two megabytes.
  EXPECT_LT(after, before + 256 * 1024) << "grew from " << before << " to " << after << " bytes";
}

}  // namespace
}  // namespace flowtest
