#include "framework/foundation/utilities/TimeTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"
#include "engine/math/ScalarMath.h"

namespace {

using Daruvex::Utilities::TimeTools;
using engine::Clock;

// Counts the fixed steps it is given.
class FixedStepCounter : public engine::Component {
 public:
  void OnFixedStep() override { ++steps; }
  int steps = 0;
};

class TimeToolsTest : public ::testing::Test {
 protected:
  TimeToolsTest() { world.SetFrameDelta(0.25f); }

  Clock& clock() { return world.GetClock(); }

  engine::World world;
  TimeTools& tools = *TimeTools::Instance();  // records the default fixed step, 0.02
};

struct ScaleCase {
  float timeScale;
  float expectedScale;  // as the clock clamps it
};

TEST_F(TimeToolsTest, TheFixedStepFollowsTheScaleTheClockTook) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const ScaleCase cases[] = {
      {0.5f, 0.5f}, {0.01f, 0.01f}, {2.0f, 2.0f}, {1.0f, 1.0f},
      {250.0f, Clock::kMaxTimeScale},  // clamped: the step follows the clamped scale
      {-1.0f, 0.0f},                   // clamped to 0
      {nan, 1.0f},                     // refused: the scale before stays, and so does the step
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.timeScale);
    tools.ChangeTimeScale(1.0f);
    tools.ChangeTimeScale(c.timeScale);
    EXPECT_FLOAT_EQ(clock().TimeScale(), c.expectedScale);
    // A scale of 0 would ask for a step of 0; the clock keeps its floor.
    EXPECT_FLOAT_EQ(clock().FixedDeltaTime(), std::max(0.02f * c.expectedScale, Clock::kMinFixedDeltaTime));
  }
  tools.ChangeTimeScale(1.0f);
  EXPECT_EQ(clock().FixedDeltaTime(), 0.02f);  // exactly the recorded step again
}

// Each fixed step covers as much less game time as the scale slows the game, so physics takes
// as many steps per real second as at full speed: slow motion stays smooth.
TEST_F(TimeToolsTest, PhysicsTakesAsManyStepsPerRealSecondAtEveryScale) {
  auto& counter = world.CreateObject("counter").AddComponent<FixedStepCounter>();
  world.Step();  // fixed steps reach it from its first frame on
  for (float scale : {1.0f, 0.5f, 0.25f, 0.1f, 0.01f}) {
    SCOPED_TRACE(scale);
    tools.ChangeTimeScale(scale);
    counter.steps = 0;
    const double before = clock().RealtimeSinceStartup();
    world.StepFrames(8);
    const double real = clock().RealtimeSinceStartup() - before;
    EXPECT_NEAR(counter.steps / real, 1.0 / 0.02, 1.0 / real);  // within one step
  }
  // At a standstill no fixed step runs, however many frames pass.
  tools.ChangeTimeScale(0.0f);
  counter.steps = 0;
  world.StepFrames(8);
  EXPECT_EQ(counter.steps, 0);
}

TEST_F(TimeToolsTest, TheActionRunsAfterRealTimeWhateverTheScale) {
  int calls = 0;
  auto action = [&calls] { ++calls; };

  // No time: the action runs inside the call.
  EXPECT_FALSE(tools.ChangeTimeScale(0.1f, 0.0f, action));
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(clock().TimeScale(), 0.1f);

  // Three real seconds, at a scale under which 3 s of game time would take 300.
  world.Step();
  const engine::RoutineHandle handle = tools.ChangeTimeScale(0.01f, 3.0f, action);
  ASSERT_TRUE(handle);
  EXPECT_FLOAT_EQ(clock().FixedDeltaTime(), 0.02f * 0.01f);
  world.StepFrames(11);  // 2.75 s
  EXPECT_EQ(calls, 1);
  world.Step();  // 3 s
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(world.Routines().IsRunning(handle));
  world.StepFrames(12);
  EXPECT_EQ(calls, 2);
}

TEST_F(TimeToolsTest, AStoppedDelayedActionNeverRunsAndAMissingOneIsReported) {
  int calls = 0;
  const engine::RoutineHandle handle = tools.ChangeTimeScale(0.2f, 1.0f, [&calls] { ++calls; });
  tools.StopRoutine(handle);
  world.StepFrames(8);
  EXPECT_EQ(calls, 0);

  engine::LogCapture log;
  EXPECT_FALSE(tools.ChangeTimeScale(0.5f, 1.0f, nullptr));
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "no action"), 1);
  EXPECT_FLOAT_EQ(clock().TimeScale(), 0.5f);  // the scale still changes
}

TEST_F(TimeToolsTest, ARampEndsExactlyOnItsEndScale) {
  world.Step(0.1f);
  const engine::RoutineHandle handle = tools.ChangeTimeScale(1.0f, 0.2f, 1.0f);
  ASSERT_TRUE(handle);
  EXPECT_EQ(clock().TimeScale(), 1.0f);
  // Frames of 0.3 s real: the last one before the end is at 0.9 s, the next one past it.
  for (float elapsed : {0.3f, 0.6f, 0.9f}) {
    world.Step(0.3f);
    const float expected = engine::Lerp(1.0f, 0.2f, elapsed);
    EXPECT_NEAR(clock().TimeScale(), expected, 1e-5f);
    EXPECT_NEAR(clock().FixedDeltaTime(), 0.02f * expected, 1e-7f);
  }
  EXPECT_TRUE(world.Routines().IsRunning(handle));
  world.Step(0.3f);
  EXPECT_EQ(clock().TimeScale(), 0.2f);
  EXPECT_EQ(clock().FixedDeltaTime(), 0.02f * 0.2f);
  EXPECT_FALSE(world.Routines().IsRunning(handle));

  // No time to ramp over: straight to the end scale.
  EXPECT_FALSE(tools.ChangeTimeScale(0.2f, 0.7f, 0.0f));
  EXPECT_EQ(clock().TimeScale(), 0.7f);
}

}  // namespace
