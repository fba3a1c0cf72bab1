// Pooled particle effects: playing places and starts an instance, a finished one comes back to
// its pool and is played again (no new object), a looping one never comes back, Stop lets one
// die out, and instances destroyed with their parent are made anew.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/VectorMath.h"
#include "engine/render/ParticleSystem.h"
#include "framework/motion/ParticleMgr.h"

namespace Daruvex::Effect::test {
namespace {

using engine::Vector3;

constexpr int kSpark = 1;
constexpr int kSmoke = 2;

class ParticleMgrTest : public ::testing::Test {
 protected:
  ParticleMgrTest() {
    // A short burst with a child emitter, and an endless plume; both kept hidden as templates.
    engine::SceneObject& spark = world.CreateObject("Spark");
    sparkTemplate = &spark;
    Burst(spark.AddComponent<engine::ParticleSystem>(), 0.2f);
    Burst(world.CreateObject("Glow", spark.GetTransform()).AddComponent<engine::ParticleSystem>(), 0.4f);
    spark.SetActive(false);
    engine::SceneObject& smoke = world.CreateObject("Smoke");
    smoke.AddComponent<engine::ParticleSystem>().startLifetime = 1.0f;  // loops by default
    smoke.SetActive(false);
    mgr.Add(kSpark, &spark, 4);
    mgr.Add(kSmoke, &smoke, 4);
  }

  static void Burst(engine::ParticleSystem& ps, float lifetime) {
    ps.loop = false;
    ps.duration = 0.1f;
    ps.emissionRate = 0.0f;
    ps.startLifetime = lifetime;
    ps.bursts.resize(1);
    ps.bursts[0].count = 5;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      world.Step();
      mgr.OnUpdate();
    }
  }
  int Roots() { return world.ActiveScene().RootCount(); }

  engine::LogCapture log{true};
  engine::World world;
  ParticleMgr mgr;
  engine::SceneObject* sparkTemplate = nullptr;
};

TEST_F(ParticleMgrTest, PlayPlacesAndStartsAnInstance) {
  engine::SceneObject* a = mgr.Play(kSpark, Vector3(1.0f, 2.0f, 3.0f), Vector3(1.0f, 0.0f, 0.0f));
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->ActiveInHierarchy());
  EXPECT_EQ(a->GetTransform().Position(), Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_LT(engine::Distance(a->GetTransform().Forward(), Vector3(1.0f, 0.0f, 0.0f)), 1e-5f);
  EXPECT_EQ(a->GetTransform().Parent(), nullptr);
  EXPECT_TRUE(a->GetComponent<engine::ParticleSystem>()->IsEmitting());
  EXPECT_TRUE(a->GetTransform().GetChild(0)->GetComponent<engine::ParticleSystem>()->IsEmitting());
  world.Step();
  EXPECT_GT(a->GetComponent<engine::ParticleSystem>()->ParticleCount(), 0);

  // Under a parent.
  engine::SceneObject& ship = world.CreateObject("Ship");
  ship.GetTransform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
  engine::SceneObject* b = mgr.Play(kSpark, &ship.GetTransform(), Vector3(10.0f, 1.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f));
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b, a);
  EXPECT_EQ(b->GetTransform().Parent(), &ship.GetTransform());
  EXPECT_EQ(b->GetTransform().LocalPosition(), Vector3(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(mgr.RunningCount(kSpark), 2);
}

TEST_F(ParticleMgrTest, UnknownCodesAndRepeatedCodes) {
  const int roots = Roots();
  EXPECT_EQ(mgr.Play(99, Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f)), nullptr);
  EXPECT_EQ(Roots(), roots);
  engine::SceneObject& other = world.CreateObject("Other");
  EXPECT_THROW(mgr.Add(kSpark, &other, 2), std::logic_error);
}

TEST_F(ParticleMgrTest, AFinishedEffectGoesBackAndIsPlayedAgain) {
  engine::SceneObject* first = mgr.Play(kSpark, Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f));
  Frames(10);
  EXPECT_EQ(mgr.RunningCount(kSpark), 1);  // the glow still lives
  Frames(30);
  EXPECT_EQ(mgr.RunningCount(kSpark), 0);
  EXPECT_EQ(mgr.PooledCount(kSpark), 1);
  EXPECT_TRUE(first->ActiveSelf());  // stays where it played, with no particles left

  const int roots = Roots();
  engine::SceneObject* again = mgr.Play(kSpark, Vector3(5.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f));
  EXPECT_EQ(again, first);
  EXPECT_EQ(Roots(), roots);
  EXPECT_EQ(again->GetTransform().Position(), Vector3(5.0f, 0.0f, 0.0f));
  Frames(1);
  EXPECT_GT(again->GetComponent<engine::ParticleSystem>()->ParticleCount(), 0);
}

TEST_F(ParticleMgrTest, ALoopingEffectComesBackOnlyOnceStopped) {
  engine::SceneObject* smoke = mgr.Play(kSmoke, Vector3(0.0f), Vector3(0.0f, 1.0f, 0.0f));
  Frames(300);
  EXPECT_EQ(mgr.RunningCount(kSmoke), 1);

  // Stopping something that is not playing changes nothing.
  engine::SceneObject& stranger = world.CreateObject("Stranger");
  mgr.Stop(&stranger);
  mgr.Stop(nullptr);
  Frames(2);
  EXPECT_TRUE(smoke->GetComponent<engine::ParticleSystem>()->IsEmitting());

  // Stopped, its particles live out their second and it is taken back.
  mgr.Stop(smoke);
  EXPECT_FALSE(smoke->GetComponent<engine::ParticleSystem>()->IsEmitting());
  Frames(30);
  EXPECT_EQ(mgr.RunningCount(kSmoke), 1);
  Frames(40);
  EXPECT_EQ(mgr.RunningCount(kSmoke), 0);
  EXPECT_EQ(mgr.PooledCount(kSmoke), 1);
}

TEST_F(ParticleMgrTest, AnInstanceDestroyedWithItsParentIsMadeAnew) {
  engine::SceneObject& ship = world.CreateObject("Ship");
  engine::SceneObject* a = mgr.Play(kSmoke, &ship.GetTransform(), Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f));
  ASSERT_NE(a, nullptr);
  world.Destroy(ship);
  Frames(1);  // taken back although it was looping: nothing of it is alive
  EXPECT_EQ(mgr.RunningCount(kSmoke), 0);
  engine::SceneObject* b = mgr.Play(kSmoke, Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f));
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->IsDestroyed());
  EXPECT_TRUE(b->GetComponent<engine::ParticleSystem>()->IsEmitting());
  Frames(2);
  EXPECT_EQ(mgr.RunningCount(kSmoke), 1);
}

TEST_F(ParticleMgrTest, AGoneTemplateIsReported) {
  world.DestroyImmediate(*sparkTemplate);
  EXPECT_EQ(mgr.Play(kSpark, Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f)), nullptr);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "particle code 1"), 1);
  EXPECT_EQ(mgr.RunningCount(kSpark), 0);
}

TEST_F(ParticleMgrTest, AWarmStreamOfEffectsCreatesNoObjects) {
  // Four at a time, each lasting well under the cycle: the pools warm up in the first cycle.
  for (int cycle = 0; cycle < 6; ++cycle) {
    const int roots = Roots();
    for (int i = 0; i < 4; ++i) ASSERT_NE(mgr.Play(kSpark, Vector3(static_cast<float>(i), 0.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f)), nullptr);
    if (cycle > 0) {
      EXPECT_EQ(Roots(), roots) << "cycle " << cycle;
    }
    Frames(40);
    EXPECT_EQ(mgr.RunningCount(kSpark), 0);
    EXPECT_EQ(mgr.PooledCount(kSpark), 4);
  }
}

}  // namespace
}  // namespace Daruvex::Effect::test
