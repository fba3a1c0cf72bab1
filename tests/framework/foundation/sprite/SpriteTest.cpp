#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/foundation/collection/Pool.h"
#include "framework/foundation/sprite/SpriteBase.h"
#include "framework/foundation/sprite/SpriteMgr.h"

namespace {

using Daruvex::Sprite::SpriteBase;
using Daruvex::Sprite::SpriteMgr;

// A sprite that says what happens to it, with state of its own that its Reset sets up.
class Spark : public SpriteBase {
 public:
  void Start(float lifeTime, const engine::Vector3& pos = engine::Vector3(0.0f), engine::Transform* parent = nullptr) {
    Init(7, lifeTime, material, pos, engine::Vector3(0.0f, 90.0f, 0.0f), parent);
  }
  void Release() override { ++releases; }
  engine::SceneObject* QuadObject() const { return Quad(); }
  float Age() const { return PassTime(); }

  std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>();
  int releases = 0;
  int resets = 0;
  bool glowing = false;

 protected:
  void Reset() override {
    SpriteBase::Reset();
    ++resets;
    glowing = true;
  }
};

class SpriteTest : public ::testing::Test {
 protected:
  SpriteTest() {
    world.GetClock().SetMaximumDeltaTime(1.0f);
    world.SetFrameDelta(0.5f);
  }
  // Frames of half a second: the manager's update runs in each.
  void Update(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      world.Step();
      manager.OnUpdate();
    }
  }

  engine::World world;
  SpriteMgr manager;
};

TEST_F(SpriteTest, ASpriteRunsItsOwnResetWhenMadeAndWhenItLeavesAPool) {
  const std::unique_ptr<Spark> made = SpriteBase::Create<Spark>();
  EXPECT_EQ(made->resets, 1);
  EXPECT_TRUE(made->glowing);

  Daruvex::Collection::Pool<Spark> pool(10, [](Spark& s) { SpriteBase::Reset(s); });
  Spark* pooled = pool.Get();
  EXPECT_EQ(pooled->resets, 1);
  EXPECT_TRUE(pooled->glowing);
}

TEST_F(SpriteTest, InitPlacesAndShowsTheQuadWhichWaitsHiddenWithoutACollider) {
  const std::unique_ptr<Spark> spark = SpriteBase::Create<Spark>();
  engine::SceneObject* quad = spark->QuadObject();
  ASSERT_NE(quad, nullptr);
  EXPECT_FALSE(quad->ActiveSelf());
  std::vector<engine::Component*> parts;
  quad->GetComponents<engine::Component>(parts);
  EXPECT_EQ(parts.size(), 3u);  // transform, mesh filter, renderer: no collider

  engine::SceneObject& wall = world.CreateObject("Wall");
  wall.GetTransform().SetPosition(engine::Vector3(10.0f, 0.0f, 0.0f));
  spark->Start(1.0f, engine::Vector3(11.0f, 2.0f, 0.0f), &wall.GetTransform());
  EXPECT_TRUE(quad->ActiveSelf());
  EXPECT_EQ(quad->GetTransform().Parent(), &wall.GetTransform());
  EXPECT_EQ(quad->GetTransform().LocalPosition(), engine::Vector3(1.0f, 2.0f, 0.0f));
  EXPECT_NEAR(quad->GetTransform().EulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(quad->GetComponent<engine::MeshRenderer>()->SharedMaterial(), spark->material.get());

  spark->Hide();
  EXPECT_FALSE(quad->ActiveSelf());
  spark->Show();
  EXPECT_TRUE(quad->ActiveSelf());
}

TEST_F(SpriteTest, SpritesExpireAtTheFirstUpdateTheirLifeTimeHasPassed) {
  const struct {
    const char* name;
    float lifeTime;
    int expiresAtUpdate;  // 0: never
  } cases[] = {
      {"no life time", 0.0f, 0},
      {"negative life time", -1.0f, 0},
      {"one second in half-second frames", 1.0f, 3},
      {"just over one frame", 0.6f, 3},
      {"half a second", 0.5f, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteMgr mgr;
    const std::unique_ptr<Spark> spark = SpriteBase::Create<Spark>();
    spark->Start(c.lifeTime);
    mgr.Add(spark.get());
    int expiredAt = 0;
    for (int update = 1; update <= 6 && expiredAt == 0; ++update) {
      world.Step();
      mgr.OnUpdate();
      if (spark->releases > 0) expiredAt = update;
    }
    EXPECT_EQ(expiredAt, c.expiresAtUpdate);
    if (c.expiresAtUpdate == 0) {
      EXPECT_EQ(mgr.Count(), 1);
      EXPECT_TRUE(spark->QuadObject()->ActiveSelf());
      continue;
    }
    EXPECT_EQ(spark->releases, 1);
    EXPECT_FALSE(spark->QuadObject()->ActiveSelf());
    EXPECT_EQ(mgr.Count(), 0);
    mgr.OnUpdate();
    EXPECT_EQ(spark->releases, 1);  // gone: never released twice
  }
}

TEST_F(SpriteTest, SpritesExpiringTogetherLeaveOnlyTheLiveOnes) {
  std::vector<std::unique_ptr<Spark>> sparks;
  for (const float life : {0.5f, 0.5f, 5.0f, 0.5f}) {
    sparks.push_back(SpriteBase::Create<Spark>());
    sparks.back()->Start(life);
    manager.Add(sparks.back().get());
  }
  Update(2);
  ASSERT_EQ(manager.Count(), 1);
  EXPECT_EQ(manager.Sprites()[0], sparks[2].get());
  for (const int i : {0, 1, 3}) EXPECT_EQ(sparks[static_cast<std::size_t>(i)]->releases, 1);
  EXPECT_EQ(sparks[2]->releases, 0);
}

TEST_F(SpriteTest, APooledSpriteComesBackYoungOnItsOwnQuad) {
  Daruvex::Collection::Pool<Spark> pool(10, [](Spark& s) { SpriteBase::Reset(s); });
  Spark* spark = pool.Get();
  engine::SceneObject* quad = spark->QuadObject();
  spark->Start(0.5f);
  manager.Add(spark);
  Update(2);
  ASSERT_EQ(spark->releases, 1);
  pool.Collect(spark);

  Spark* again = pool.Get();
  ASSERT_EQ(again, spark);
  EXPECT_EQ(again->Age(), 0.0f);
  EXPECT_EQ(again->QuadObject(), quad);
}

TEST_F(SpriteTest, AQuadLostWithItsSceneIsMadeAnewAndASpriteTakesItsQuadAlong) {
  std::unique_ptr<Spark> spark = SpriteBase::Create<Spark>();
  world.DestroyImmediate(*spark->QuadObject());
  EXPECT_EQ(spark->QuadObject(), nullptr);
  spark->Hide();  // a missing quad is no fault
  spark->Start(1.0f);
  ASSERT_NE(spark->QuadObject(), nullptr);
  EXPECT_TRUE(spark->QuadObject()->ActiveSelf());

  const engine::Ref<engine::SceneObject> quad = spark->QuadObject();
  spark.reset();
  world.Step();
  EXPECT_FALSE(quad);
}

}  // namespace
