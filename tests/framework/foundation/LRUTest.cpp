#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "framework/foundation/collection/LRU.h"

namespace {

using Daruvex::Collection::LRU;

// Cache time is time since the scene was loaded, stepped in exact quarters of a second.
class LRUTest : public ::testing::Test {
 protected:
  void SetUp() override { world.SetFrameDelta(0.25f); }
  void RunUntil(float t) {
    while (engine::Time::TimeSinceSceneLoad() < t) world.Step();
    ASSERT_EQ(engine::Time::TimeSinceSceneLoad(), t);
  }
  engine::World world;
  std::vector<std::string> released;
  LRU<int, std::string>::ReleaseAction record = [this](std::string e) { released.push_back(e); };
};

TEST_F(LRUTest, ReadingRestartsTheIdleTimeAndExpiryIsStrictlyLater) {
  LRU<int, std::string> cache(10.0f, record);
  cache.Add(1, "read");
  cache.Add(2, "idle");
  RunUntil(8.0f);
  EXPECT_EQ(cache.Get(1), "read");  // now lives until 18

  struct Step {
    float time;
    std::vector<std::string> releasedSoFar;
  };
  const Step steps[] = {
      {10.0f, {}},                // "idle" is due at 10: not yet expired
      {10.25f, {"idle"}},         // strictly later
      {18.0f, {"idle"}},          // "read" is due at 18
      {18.25f, {"idle", "read"}}, // and gone once past it
      {30.0f, {"idle", "read"}},  // released once only
  };
  for (const Step& s : steps) {
    RunUntil(s.time);
    cache.OnUpdate();
    EXPECT_EQ(released, s.releasedSoFar) << "at " << s.time;
  }
  EXPECT_EQ(cache.Get(1), "");  // the key is gone
}

TEST_F(LRUTest, NoExpiryKeepsEntriesForever) {
  for (float expire : {0.0f, -1.0f}) {
    LRU<int, std::string> cache(expire, record);
    cache.Add(1, "kept");
    RunUntil(engine::Time::TimeSinceSceneLoad() + 100.0f);
    cache.OnUpdate();
    EXPECT_EQ(cache.Get(1), "kept") << "expire " << expire;
  }
  EXPECT_TRUE(released.empty());
}

TEST_F(LRUTest, AddReturnsTheEntityAndRefusesAKeyTwice) {
  LRU<int, std::string> cache(10.0f);  // no release callback: expired entries just go
  EXPECT_EQ(cache.Add(1, "a"), "a");
  EXPECT_THROW(cache.Add(1, "b"), std::logic_error);
  EXPECT_EQ(cache.Get(1), "a");
  EXPECT_EQ(cache.Get(2), "");
  RunUntil(10.25f);
  cache.OnUpdate();
  EXPECT_EQ(cache.Get(1), "");
}

TEST_F(LRUTest, TheCallbackMayAddTheReleasedKeyAgain) {
  LRU<int, std::string>* self = nullptr;
  LRU<int, std::string> cache(1.0f, [&](std::string e) { self->Add(1, e + "+"); });
  self = &cache;
  cache.Add(1, "x");
  RunUntil(1.25f);
  cache.OnUpdate();
  EXPECT_EQ(cache.Get(1), "x+");
}

// Random adds, reads and updates against a map of expiry times.
TEST_F(LRUTest, RandomUseMatchesAMapOfExpiryTimes) {
  engine::Random random(11);
  LRU<int, std::string> cache(2.0f, record);
  std::map<int, float> expiry;
  std::vector<std::string> expected;
  for (int step = 0; step < 400; ++step) {
    const float now = engine::Time::TimeSinceSceneLoad();
    const int key = random.Range(0, 12);
    switch (random.Range(0, 3)) {
      case 0:
        if (!expiry.count(key)) {
          cache.Add(key, std::to_string(key));
          expiry[key] = now + 2.0f;
        }
        break;
      case 1:
        EXPECT_EQ(cache.Get(key), expiry.count(key) ? std::to_string(key) : "") << "step " << step;
        if (expiry.count(key)) expiry[key] = now + 2.0f;
        break;
      case 2:
        cache.OnUpdate();
        for (auto it = expiry.begin(); it != expiry.end();) {  // in key order, as the cache
          if (now > it->second) {
            expected.push_back(std::to_string(it->first));
            it = expiry.erase(it);
          } else {
            ++it;
          }
        }
        ASSERT_EQ(released, expected) << "step " << step;
        break;
    }
    if (random.Range(0, 2) == 0) world.Step();
  }
  EXPECT_FALSE(released.empty());
}

}  // namespace
