/*
 * Steps particle systems through frames of 0.1 s and checks how many particles live, where they
 * are and when an effect counts as alive. NewSystem hands each test a stopped, empty system in the
 * fixture's world. The test then sets its public fields, starts it with Play or Emit, and lets the
 * world's steps move time on.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { world.SetFrameDelta(0.1f); }
  ParticleSystem& NewSystem() {
    ParticleSystem& ps = world.CreateObject("Fx").AddComponent<ParticleSystem>();
    ps.Stop(true, ParticleStopBehavior::STOP_EMITTING_AND_CLEAR);  // played on enable
    return ps;
  }
  World world;
};

TEST_F(ParticleSystemTest, AliveWhileEmittingAndUntilTheLastParticleDies) {
  ParticleSystem& ps = NewSystem();
  ps.duration = 1.0f;
  ps.loop = false;
  ps.emissionRate = 20.0f;
  ps.startLifetime = 0.55f;
  ps.Play();
  int lastEmitFrame = -1;
  int deadFrame = -1;
  // The 40 frames, 4 s, bound the wait: if the effect outlives them, deadFrame stays -1 and the
  // range checks below fail.
  for (int frame = 1; frame <= 40 && deadFrame < 0; ++frame) {
    world.Step();
    if (ps.IsEmitting()) lastEmitFrame = frame;
    if (!ps.IsEffectAlive()) deadFrame = frame;
    if (deadFrame < 0) {
      EXPECT_TRUE(ps.IsEmitting() || ps.ParticleCount() > 0) << frame;
    }
  }
  // Emission ends after 1 s; the particles of the last 0.55 s outlive it.
  EXPECT_GE(lastEmitFrame, 9);
  EXPECT_LE(lastEmitFrame, 10);
  // A life of 0.55 s ends between the fifth and sixth frame, so a window of 5 to 7 frames absorbs
  // rounding in the summed frame times.
  EXPECT_GE(deadFrame, lastEmitFrame + 5);
  EXPECT_LE(deadFrame, lastEmitFrame + 7);
  EXPECT_EQ(ps.ParticleCount(), 0);
  EXPECT_FALSE(ps.IsPlaying());
}

TEST_F(ParticleSystemTest, BurstsEmitOncePerCycle) {
  ParticleSystem& ps = NewSystem();
  ps.emissionRate = 0.0f;
  ps.duration = 1.0f;
  // Ten seconds of life outlast the 12 frames (1.2 s) stepped here, so the particle count equals
  // the total emitted.
  ps.startLifetime = 10.0f;
  ParticleBurst burst;
  burst.time = 0.0f;
  burst.count = 5;
  ps.bursts = {burst};
  ps.Play();
  world.Step();
  EXPECT_EQ(ps.ParticleCount(), 5);
  world.StepFrames(5);
  EXPECT_EQ(ps.ParticleCount(), 5);
  world.StepFrames(6);  // past 1 s: the loop starts a new cycle
  EXPECT_EQ(ps.ParticleCount(), 10);
}

TEST_F(ParticleSystemTest, StoppingLetsParticlesLiveOnUnlessCleared) {
  ParticleSystem& ps = NewSystem();
  ps.startLifetime = 1.0f;
  ps.Play();
  world.StepFrames(3);
  ASSERT_GT(ps.ParticleCount(), 0);
  ps.Stop();
  EXPECT_TRUE(ps.IsEffectAlive());
  EXPECT_FALSE(ps.IsEmitting());
  world.StepFrames(11);
  EXPECT_FALSE(ps.IsEffectAlive());
  ps.Play();
  world.StepFrames(3);
  ps.Stop(true, ParticleStopBehavior::STOP_EMITTING_AND_CLEAR);
  EXPECT_FALSE(ps.IsEffectAlive());
}

TEST_F(ParticleSystemTest, AChildKeepsItsParentAliveAndPlaysWithIt) {
  ParticleSystem& parent = NewSystem();
  SceneObject& c = world.CreateObject("Sparks", parent.GetTransform());
  ParticleSystem& child = c.AddComponent<ParticleSystem>();
  // Adding the component started the child too; without this stop the IsEmitting check below would
  // pass even if the parent's Play did not reach it.
  child.Stop(true, ParticleStopBehavior::STOP_EMITTING_AND_CLEAR);
  parent.emissionRate = 0.0f;
  parent.Play();
  EXPECT_TRUE(child.IsEmitting());
  // False limits the stop to the parent, which emits nothing itself, so the child alone keeps the
  // effect alive.
  parent.Stop(false);
  EXPECT_TRUE(parent.IsEffectAlive());  // through the child
  EXPECT_FALSE(parent.IsEffectAlive(false));
  parent.Stop();
  world.StepFrames(60);
  EXPECT_FALSE(parent.IsEffectAlive());
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayWhereTheyWereEmitted) {
  for (ParticleSimulationSpace space : {ParticleSimulationSpace::LOCAL, ParticleSimulationSpace::WORLD}) {
    ParticleSystem& ps = NewSystem();
    ps.simulationSpace = space;
    // With no speed of its own, the particle shifts only through the object's move to x = 10:
    // LOCAL follows to 10, WORLD stays at 0.
    ps.startSpeed = 0.0f;
    ps.Emit(1);
    ps.GetTransform().SetPosition(Vector3(10, 0, 0));
    world.Step();
    ASSERT_EQ(ps.ParticleCount(), 1);
    const float x = ps.WorldPosition(ps.Particles()[0]).x;
    EXPECT_FLOAT_EQ(x, space == ParticleSimulationSpace::WORLD ? 0.0f : 10.0f);
  }
}

TEST_F(ParticleSystemTest, ParticlesFlyAtTheirSpeedAndNeverExceedTheCap) {
  ParticleSystem& ps = NewSystem();
  ps.startSpeed = 2.0f;
  ps.coneAngle = 0.0f;
  ps.startRotation = 1.5f;
  ps.maxParticles = 3;
  ps.Emit(5);
  EXPECT_EQ(ps.ParticleCount(), 3);
  EXPECT_FLOAT_EQ(ps.Particles()[0].rotation, 1.5f);
  world.Step();
  // A zero cone angle sends the particle straight along z, so one frame gives 2.0 x 0.1 = 0.2.
  EXPECT_NEAR(ps.Particles()[0].position.z, 0.2f, 1e-5f);
  ps.GetSceneObject().SetActive(false);  // a hidden system keeps nothing
  EXPECT_EQ(ps.ParticleCount(), 0);
  EXPECT_FALSE(ps.IsEffectAlive());
}

}  // namespace
