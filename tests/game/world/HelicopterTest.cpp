// The helicopter from its template: still until told to hover, then drifting about the point where
// it was told, at most 60 units a second; on the boss run it flies its path, and shot down it falls
// silent and stops flying for good.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/content/SceneLoader.h"
#include "game/world/Fly.h"
#include "game/world/Helicopter.h"
#include "tests/game/world/PlayerWorld.h"

namespace worldtest {
namespace {

using engine::Vector3;

constexpr float kDt = 1.0f / 60.0f;

class HelicopterTest : public PlayerWorld {
 protected:
  HelicopterTest() { world.SetFrameDelta(kDt); }
  // Steps `frames` frames; the largest distance moved in one of them.
  float LargestStep(Helicopter& h, int frames) {
    float largest = 0.0f;
    for (int i = 0; i < frames; ++i) {
      const Vector3 before = h.GetTransform().Position();
      world.Step();
      largest = std::max(largest, engine::Distance(before, h.GetTransform().Position()));
    }
    return largest;
  }
};

TEST_F(HelicopterTest, ItHoversAboutWhereItWasToldAndReachesANewOriginSmoothly) {
  Helicopter& h = SpawnAs<Helicopter>("Helicopter", Vector3(0.0f, 20.0f, 0.0f));
  world.Step();
  EXPECT_EQ(LargestStep(h, 30), 0.0f) << "not hovering: still";
  h.GetTransform().SetPosition(Vector3(10.0f, 25.0f, -5.0f));
  h.SetHover(true);
  EXPECT_TRUE(h.Hover());
  EXPECT_EQ(Vector3(h._oriX, h._oriY, h._oriZ), Vector3(10.0f, 25.0f, -5.0f));
  Vector3 low(1e9f), high(-1e9f);
  for (int i = 0; i < 600; ++i) {
    world.Step();
    low = engine::Min(low, h.GetTransform().Position());
    high = engine::Max(high, h.GetTransform().Position());
  }
  // Noise of about 0 to 1 times each amplitude (3, 0.5, 0.5) above the origin.
  EXPECT_GE(low.x, 10.0f - 0.2f);
  EXPECT_LE(high.x, 13.0f + 0.2f);
  EXPECT_GT(high.x - low.x, 0.3f) << "it drifts";
  EXPECT_LE(high.y, 25.5f + 0.1f);
  EXPECT_LE(high.z, -4.5f + 0.1f);
  // A far origin: at most 60 units a second (1 a frame) toward it, and there within a few seconds.
  h._oriX += 100.0f;
  EXPECT_LE(LargestStep(h, 90), 60.0f * kDt + 1e-4f);
  EXPECT_LT(h.GetTransform().Position().x, 105.0f) << "not there yet after 1.5 s";
  LargestStep(h, 60);
  EXPECT_GE(h.GetTransform().Position().x, 110.0f - 0.2f);
  // Off duty or no longer hovering: still.
  h.agentState = AgentState::COMBAT;
  EXPECT_EQ(LargestStep(h, 30), 0.0f);
  h.agentState = AgentState::DUTY;
  h.SetHover(false);
  EXPECT_EQ(LargestStep(h, 30), 0.0f);
}

TEST_F(HelicopterTest, OnTheBossRunItFliesItsPathUntilItIsShotDown) {
  auto& loader = world.AddSystem<engine::SceneLoader>(world, content);
  ASSERT_NE(loader.LoadScene("Stage10", engine::SceneLoadMode::ADDITIVE), nullptr);
  engine::SceneObject* o = world.Find("BossHelicopter");
  ASSERT_NE(o, nullptr);
  auto* h = o->GetComponent<Helicopter>();
  auto* fly = o->GetComponent<Fly>();
  ASSERT_NE(fly, nullptr);
  world.Step();
  EXPECT_EQ(h->_fly.Get(), fly);
  const float flown = LargestStep(*h, 120);
  EXPECT_GT(flown, 0.0f) << "it flies its path";
  EXPECT_TRUE(h->AudioSource()->Enabled());
  h->agentState = AgentState::HIT;
  world.Step();
  EXPECT_FALSE(fly->Enabled());
  EXPECT_FALSE(h->AudioSource()->Enabled()) << "the rotor falls silent";
  EXPECT_EQ(LargestStep(*h, 60), 0.0f);
  h->SetHover(true);
  EXPECT_EQ(LargestStep(*h, 60), 0.0f) << "a wreck never hovers again";
}

}  // namespace
}  // namespace worldtest
