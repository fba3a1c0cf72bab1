/*
 * Plays and stops a particle system through ParticleTools, at once or after a delay in scaled game
 * time. A delayed play is a routine of the world, so the tests step frames of a quarter second and
 * follow the returned handle, which is empty when nothing waits.
 */
#include "framework/foundation/utilities/ParticleTools.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

namespace {

using Daruvex::Utilities::ParticleTools;
using engine::RoutineHandle;

class ParticleToolsTest : public ::testing::Test {
 protected:
  // The members are already built when this body runs. The system is silenced and hidden before
  // the first step, so every test starts with it inactive and not playing.
  ParticleToolsTest() {
    world.SetFrameDelta(0.25f);
    sparks.playOnStart = false;
    burst.SetActive(false);
    world.Step();
  }

  bool Running(RoutineHandle h) { return world.Routines().IsRunning(h); }

  engine::World world;
  ParticleTools& tools = *ParticleTools::Instance();
  engine::SceneObject& burst = world.CreateObject("Burst");
  engine::ParticleSystem& sparks = burst.AddComponent<engine::ParticleSystem>();
};

TEST_F(ParticleToolsTest, PlayShowsAndPlaysNowOrAfterScaledTime) {
  EXPECT_FALSE(tools.Play(&sparks, 1.5f));
  EXPECT_EQ(sparks.startRotation, 1.5f);
  EXPECT_TRUE(burst.ActiveSelf());
  EXPECT_TRUE(sparks.IsPlaying());

  tools.Stop(&sparks);
  EXPECT_FALSE(burst.ActiveSelf());
  EXPECT_FALSE(sparks.IsEmitting());

  // Half a second of game time at half speed: four frames of a quarter second.
  world.GetClock().SetTimeScale(0.5f);
  const RoutineHandle handle = tools.Play(&sparks, -0.5f, 0.5f);
  ASSERT_TRUE(handle);
  EXPECT_EQ(sparks.startRotation, -0.5f);  // set at once
  world.StepFrames(3);
  // Three frames make 0.375 s of game time, still short of 0.5.
  EXPECT_FALSE(burst.ActiveSelf());
  world.Step();
  EXPECT_TRUE(burst.ActiveSelf());
  EXPECT_TRUE(sparks.IsEmitting());
  EXPECT_FALSE(Running(handle));
}

TEST_F(ParticleToolsTest, StopCancelsADelayedPlayAndHidesOnlyWhenAsked) {
  const RoutineHandle handle = tools.Play(&sparks, 0.0f, 0.5f);
  // Shown by hand, so that the last check can tell that Stop left it visible.
  burst.SetActive(true);
  tools.Stop(&sparks, handle, false);
  EXPECT_FALSE(Running(handle));
  world.StepFrames(4);
  EXPECT_FALSE(sparks.IsEmitting());
  EXPECT_TRUE(burst.ActiveSelf());

  tools.Stop(nullptr, {}, true);  // nothing to stop
  EXPECT_FALSE(tools.Play(nullptr, 1.0f, 0.5f));
}

// The wait outlives its target: the routine must end without touching the destroyed system.
TEST_F(ParticleToolsTest, ASystemDestroyedWhileWaitingIsNotPlayed) {
  const RoutineHandle handle = tools.Play(&sparks, 0.0f, 0.5f);
  world.Destroy(burst);
  world.StepFrames(4);
  EXPECT_FALSE(Running(handle));
}

}  // namespace
