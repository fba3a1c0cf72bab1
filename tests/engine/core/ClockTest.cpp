/*
 * Steps a world by known frame lengths, then reads its clock back. Scaled time follows the time
 * scale while unscaled time does not. Settings out of range are brought into range, and a fixed
 * step of zero cannot stall the loop.
 */
#include <gtest/gtest.h>

#include "Recorder.h"

namespace {

TEST(Clock, ScaledUnscaledAndSceneTimesAdvanceAsTheyShould) {
  engine::World world;
  world.SetFrameDelta(0.1f);
  world.GetClock().SetTimeScale(0.5f);
  world.StepFrames(10);
  const auto& c = world.GetClock();
  // Ten frames of 0.1 s make 1.0 s unscaled and, at scale 0.5, 0.5 s scaled.
  EXPECT_NEAR(c.Time(), 0.5f, 1e-5f);
  EXPECT_NEAR(c.UnscaledTime(), 1.0f, 1e-5f);
  EXPECT_NEAR(c.DeltaTime(), 0.05f, 1e-6f);
  EXPECT_NEAR(c.UnscaledDeltaTime(), 0.1f, 1e-6f);
  EXPECT_EQ(c.FrameCount(), 10);
  world.GetClock().MarkSceneLoaded();
  world.StepFrames(2);
  // Scene time is scaled too: 2 frames x 0.1 s x 0.5 = 0.1 s.
  EXPECT_NEAR(c.TimeSinceSceneLoad(), 0.1f, 1e-5f);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.5f);
}

TEST(Clock, LongFramesAreCappedAtTheMaximumDelta) {
  engine::World world;
  world.Step(5.0f);
  EXPECT_FLOAT_EQ(world.GetClock().DeltaTime(), engine::Clock::kDefaultMaximumDeltaTime);
}

TEST(Clock, TimeScaleAndFixedStepStayInRange) {
  engine::Clock c;
  const struct {
    float in, expected;
  } scales[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {2.0f, 2.0f}, {1000.0f, 100.0f}};
  for (const auto& s : scales) {
    c.SetTimeScale(s.in);
    EXPECT_FLOAT_EQ(c.TimeScale(), s.expected);
  }
  c.SetFixedDeltaTime(0.0f);
  EXPECT_GT(c.FixedDeltaTime(), 0.0f);
  c.SetFixedDeltaTime(-3.0f);
  EXPECT_GT(c.FixedDeltaTime(), 0.0f);
}

TEST(Clock, FixedLoopNeverSpinsWhateverTheSettings) {
  // The fixed step scaled down with the time scale, as slow motion does, down to nothing.
  for (float scale : {0.0f, 0.01f, 100.0f}) {
    test::Journal j;
    engine::World world;
    world.CreateObject("o").AddComponent<test::Recorder>(j, "a", false);
    world.GetClock().SetTimeScale(scale);
    // Scale 0 asks for a zero step here, which the clock keeps above zero.
    world.GetClock().SetFixedDeltaTime(0.02f * scale);
    world.StepFrames(5);
    EXPECT_LE(j.Count("a:fixed"), 5 * 64) << scale;
    EXPECT_EQ(world.GetClock().FrameCount(), 5);
  }
}

}  // namespace
