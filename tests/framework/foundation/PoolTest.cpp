#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/foundation/collection/Pool.h"

namespace {

using Daruvex::Collection::Pool;

struct Item {
  int resets = 0;
  int value = 0;
};

TEST(Pool, CapacityBoundsWhatIsKept) {
  struct Case {
    int capacity;
    int collects;
    int kept;
  };
  const Case cases[] = {{0, 5, 5}, {2, 3, 2}, {50, 3, 3}};
  for (const auto& c : cases) {
    Pool<Item> pool(c.capacity);
    std::vector<Item*> out;
    for (int i = 0; i < c.collects; ++i) out.push_back(pool.Get());
    for (Item* item : out) pool.Collect(item);
    EXPECT_EQ(pool.Count(), c.kept) << "capacity " << c.capacity;
  }
}

TEST(Pool, FullPoolKeepsTheFirstReturnedAndDropsTheRest) {
  Pool<Item> pool(2);
  Item* a = pool.Get();
  Item* b = pool.Get();
  Item* c = pool.Get();
  pool.Collect(a);
  pool.Collect(b);
  pool.Collect(c);  // dropped (deleted: the sanitizer would flag a later use)
  EXPECT_EQ(pool.Get(), a);
  EXPECT_EQ(pool.Get(), b);
  Item* fresh = pool.Get();
  EXPECT_NE(fresh, nullptr);
  EXPECT_EQ(pool.Count(), 0);
}

TEST(Pool, NullAndForeignAndRepeatedReturnsAreIgnored) {
  engine::LogCapture log;
  Pool<Item> pool(0);
  pool.Collect(nullptr);
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0);

  Item foreign;
  pool.Collect(&foreign);  // taking it in would leave the pool holding a stack object
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 1);

  Item* a = pool.Get();
  pool.Collect(a);
  pool.Collect(a);  // already free: one entry only
  EXPECT_EQ(pool.Count(), 1);
}

TEST(Pool, FreeObjectsComeBackOldestFirstAndEveryHandOutIsReset) {
  std::vector<Item*> resetSeen;
  Pool<Item> pool(50, [&](Item& i) {
    ++i.resets;
    resetSeen.push_back(&i);
  });
  Item* a = pool.Get();
  Item* b = pool.Get();
  EXPECT_EQ(a->resets, 1);  // a new object is reset before it is returned
  pool.Collect(a);
  pool.Collect(b);
  EXPECT_EQ(pool.Get(), a);
  EXPECT_EQ(pool.Get(), b);
  Item* c = pool.Get();
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
  EXPECT_EQ(a->resets, 2);
  EXPECT_EQ(resetSeen, (std::vector<Item*>{a, b, a, b, c}));
}

// Expiry is measured on time since the scene was loaded.
class PoolExpiry : public ::testing::Test {
 protected:
  void SetUp() override { world.SetFrameDelta(0.25f); }
  void Fill(Pool<Item>& pool, int n) {
    std::vector<Item*> out;
    for (int i = 0; i < n; ++i) out.push_back(pool.Get());
    for (Item* item : out) pool.Collect(item);
  }
  // Steps until the clock reads at least `t` since the scene was loaded.
  void RunUntil(float t) {
    while (engine::Time::TimeSinceSceneLoad() < t) world.Step();
  }
  engine::World world;
};

TEST_F(PoolExpiry, IdlePoolHalvesAtEveryUpdateUntilTheNextGet) {
  Pool<Item> pool(0, nullptr, 2.0f);
  Fill(pool, 8);  // armed at t = 0: expires at t = 2
  RunUntil(1.5f);
  pool.OnUpdate();
  EXPECT_EQ(pool.Count(), 8);
  RunUntil(2.0f);  // exactly at the timer counts as expired
  ASSERT_FLOAT_EQ(engine::Time::TimeSinceSceneLoad(), 2.0f);
  std::vector<int> counts;
  for (int i = 0; i < 4; ++i) {
    pool.OnUpdate();
    counts.push_back(pool.Count());
  }
  EXPECT_EQ(counts, (std::vector<int>{4, 2, 1, 0}));
}

TEST_F(PoolExpiry, GetReArmsTheTimer) {
  Pool<Item> pool(0, nullptr, 2.0f);
  Fill(pool, 8);
  RunUntil(2.0f);
  pool.OnUpdate();
  ASSERT_EQ(pool.Count(), 4);
  pool.Collect(pool.Get());  // re-armed at t = 2: idle again from t = 4
  RunUntil(3.5f);
  pool.OnUpdate();
  EXPECT_EQ(pool.Count(), 4);
  RunUntil(4.0f);
  pool.OnUpdate();
  EXPECT_EQ(pool.Count(), 2);
}

TEST_F(PoolExpiry, NoExpiryNeverShrinks) {
  Pool<Item> pool(0);
  Fill(pool, 8);
  RunUntil(100.0f);
  pool.OnUpdate();
  EXPECT_EQ(pool.Count(), 8);
}

}  // namespace

namespace {

TEST(SceneObjectFreeList, MakesEmptyObjectsAndForgetsTheDead) {
  engine::World world;
  Daruvex::Collection::Pool<engine::SceneObject> pool(2);
  engine::SceneObject* a = pool.Get();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Components().size(), 1u);  // only its transform
  engine::SceneObject* b = pool.Get();
  engine::SceneObject* c = pool.Get();
  EXPECT_TRUE(pool.Collect(a));
  EXPECT_TRUE(pool.Collect(b));
  EXPECT_FALSE(pool.Collect(c));  // full: forgotten, not destroyed
  EXPECT_TRUE(engine::Ref<engine::SceneObject>(c));
  EXPECT_EQ(pool.Count(), 2);

  world.Destroy(*a);  // died while waiting: never handed out again
  EXPECT_EQ(pool.Get(), b);
  engine::SceneObject* fresh = pool.Get();
  EXPECT_NE(fresh, a);
  EXPECT_NE(fresh, c);
}

// Objects that died with their scene while they waited give their places to live ones.
TEST(SceneObjectFreeList, TheDeadDoNotHoldPlaces) {
  engine::World world;
  Daruvex::Collection::Pool<engine::SceneObject> pool(2);
  engine::Scene& level = world.CreateScene("Level");
  world.SetActiveScene(level);
  engine::SceneObject* a = pool.Get();
  engine::SceneObject* b = pool.Get();
  pool.Collect(a);
  pool.Collect(b);
  world.UnloadScene(level);
  engine::SceneObject& live = world.CreateObject("Live");
  EXPECT_TRUE(pool.Collect(&live));
  EXPECT_EQ(pool.Count(), 1);
  EXPECT_EQ(pool.Get(), &live);
}

}  // namespace
