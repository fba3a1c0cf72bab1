/*
 * Checks that the component cache asks the engine once for each getter, object and type, and keeps
 * the answer, even an empty one, until the object is cleared or purged. The tests tell a
 * remembered answer from a fresh one by changing the object behind the cache's back and by reading
 * its look-up counter. What holds for all getters runs once per row of a table, which reduces
 * their different return types to a count of Markers. Order, weak handles and scene changes have
 * tests of their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/World.h"
#include "framework/foundation/collection/ComponentCache.h"

namespace {

using Daruvex::Collection::ComponentCache;

class Marker : public engine::Component {};
class Other : public engine::Component {};

// One getter of the six, seen as "how many Markers did it answer".
struct Getter {
  const char* name;
  std::function<int(ComponentCache&, const engine::SceneObject&)> count;
  // GoogleTest finds this by argument lookup and prints the name instead of the object's bytes.
  friend void PrintTo(const Getter& g, std::ostream* os) { *os << g.name; }
};

template <class R>
int Found(const R& one) {
  return one ? 1 : 0;
}
// Chosen over the template for lists. Handles whose component is gone do not count.
int Found(const std::vector<engine::Ref<Marker>>& many) {
  int n = 0;
  for (const auto& r : many) n += r ? 1 : 0;
  return n;
}

// On a lone object with one Marker each row answers 1, because the parent and children getters
// include the object itself.
const Getter kGetters[] = {
    {"GetComponent", [](ComponentCache& c, const engine::SceneObject& o) { return Found(c.GetComponent<Marker>(o)); }},
    {"GetComponents", [](ComponentCache& c, const engine::SceneObject& o) { return Found(c.GetComponents<Marker>(o)); }},
    {"GetParentComponent",
     [](ComponentCache& c, const engine::SceneObject& o) { return Found(c.GetParentComponent<Marker>(o)); }},
    {"GetParentComponents",
     [](ComponentCache& c, const engine::SceneObject& o) { return Found(c.GetParentComponents<Marker>(o)); }},
    {"GetChildrenComponent",
     [](ComponentCache& c, const engine::SceneObject& o) { return Found(c.GetChildrenComponent<Marker>(o)); }},
    {"GetChildrenComponents",
     [](ComponentCache& c, const engine::SceneObject& o) { return Found(c.GetChildrenComponents<Marker>(o)); }},
};

class ComponentCacheGetter : public ::testing::TestWithParam<Getter> {
 protected:
  engine::World world;
  // Initialized after world, so a world exists when the instance is asked for.
  ComponentCache& cache = *ComponentCache::Instance();
};

TEST_P(ComponentCacheGetter, RemembersAMissUntilTheObjectIsCleared) {
  engine::SceneObject& target = world.CreateObject("target");
  // The counter is compared with a first reading, so the test does not depend on where it starts.
  const int before = cache.LookUpCount();
  EXPECT_EQ(GetParam().count(cache, target), 0);
  EXPECT_EQ(GetParam().count(cache, target), 0);
  EXPECT_EQ(cache.LookUpCount(), before + 1) << "the engine is asked once per pair";

  target.AddComponent<Marker>();
  EXPECT_EQ(GetParam().count(cache, target), 0) << "answers are not refreshed while the object lives";
  cache.ClearCaches(target);
  EXPECT_EQ(GetParam().count(cache, target), 1);
  // Four calls but two look-ups: the first miss and the one after clearing.
  EXPECT_EQ(cache.LookUpCount(), before + 2);
}

TEST_P(ComponentCacheGetter, DestroyedObjectsLeaveAtTheNextPurgeAndNeverReachANewObject) {
  engine::SceneObject& a = world.CreateObject("a");
  a.AddComponent<Marker>();
  EXPECT_EQ(GetParam().count(cache, a), 1);
  world.DestroyImmediate(a);
  // The entry is dropped by the purge during a step, not by the destruction itself.
  world.Step();
  EXPECT_EQ(cache.CachedObjectCount(), 0);

  // The freed slot (and perhaps the memory) goes to the next object: it gets answers of its own.
  engine::SceneObject& b = world.CreateObject("b");
  const int before = cache.LookUpCount();
  // b has no Marker, so an answer of 1 could only be the one remembered for a.
  EXPECT_EQ(GetParam().count(cache, b), 0);
  EXPECT_EQ(cache.LookUpCount(), before + 1);
}

// The getter's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Getters, ComponentCacheGetter, ::testing::ValuesIn(kGetters),
                         [](const auto& info) { return std::string(info.param.name); });

class ComponentCacheTest : public ::testing::Test {
 protected:
  engine::World world;
  ComponentCache& cache = *ComponentCache::Instance();
};

TEST_F(ComponentCacheTest, EachGetterKeepsItsOwnAnswerForTheSamePair) {
  engine::SceneObject& parent = world.CreateObject("parent");
  engine::SceneObject& child = world.CreateObject("child", parent.GetTransform());
  Marker& m = parent.AddComponent<Marker>();
  EXPECT_EQ(cache.GetComponent<Marker>(child), nullptr);
  EXPECT_EQ(cache.GetParentComponent<Marker>(child).Get(), &m);
  // Asked again after the parent look-up, whose hit must not replace the miss stored for the same
  // object and type.
  EXPECT_EQ(cache.GetComponent<Marker>(child), nullptr);
  EXPECT_EQ(cache.GetChildrenComponent<Marker>(parent).Get(), &m);
  EXPECT_EQ(cache.GetComponent<Other>(parent), nullptr) << "types are kept apart";
}

TEST_F(ComponentCacheTest, ListsFollowTheEnginesOrderAndHoldWeakHandles) {
  engine::SceneObject& root = world.CreateObject("root");
  engine::SceneObject& a = world.CreateObject("a", root.GetTransform());
  engine::SceneObject& a1 = world.CreateObject("a1", a.GetTransform());
  engine::SceneObject& b = world.CreateObject("b", root.GetTransform());
  Marker& mb = b.AddComponent<Marker>();
  Marker& ma1 = a1.AddComponent<Marker>();
  Marker& ma = a.AddComponent<Marker>();
  // The Markers were added to b, a1 and a, yet come back as a, a1, b: depth first through the
  // hierarchy. The reference is kept while other answers are cached, so the stored list must not
  // move.
  const auto& all = cache.GetChildrenComponents<Marker>(root);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].Get(), &ma);
  EXPECT_EQ(all[1].Get(), &ma1);
  EXPECT_EQ(all[2].Get(), &mb);
  // Runs from the object itself upwards; the root has no Marker and adds nothing.
  const auto& up = cache.GetParentComponents<Marker>(a1);
  ASSERT_EQ(up.size(), 2u);
  EXPECT_EQ(up[0].Get(), &ma1);
  EXPECT_EQ(up[1].Get(), &ma);

  world.Destroy(ma1);
  // Holds before any frame is stepped. The list keeps its three entries, so users have to test
  // each handle.
  EXPECT_FALSE(all[1]) << "a component destroyed on a live object reads as null";
  EXPECT_EQ(cache.GetChildrenComponent<Marker>(a).Get(), &ma);
}

TEST_F(ComponentCacheTest, ClearingEverythingAsksTheEngineAgain) {
  engine::SceneObject& o = world.CreateObject("o");
  cache.GetComponent<Marker>(o);
  cache.GetComponents<Marker>(o);
  // Two answers are stored but one object is counted.
  EXPECT_EQ(cache.CachedObjectCount(), 1);
  cache.ClearCaches();
  EXPECT_EQ(cache.CachedObjectCount(), 0);
  const int before = cache.LookUpCount();
  cache.GetComponent<Marker>(o);
  EXPECT_EQ(cache.LookUpCount(), before + 1);
}

TEST_F(ComponentCacheTest, LiveObjectsSurviveThePurgeAndTheServiceSurvivesSceneLoads) {
  engine::SceneObject& o = world.CreateObject("o");
  o.AddComponent<Marker>();
  cache.GetComponent<Marker>(o);
  engine::Scene& old = world.ActiveScene();
  engine::Scene& next = world.CreateScene("next");
  // The new scene becomes active before the old one is unloaded, so an active scene remains for
  // "p" to be created in.
  world.SetActiveScene(next);
  world.UnloadScene(old);
  world.StepFrames(2);
  EXPECT_EQ(ComponentCache::Instance(), &cache);
  EXPECT_EQ(cache.CachedObjectCount(), 0) << "the unloaded scene's object went with it";

  engine::SceneObject& p = world.CreateObject("p");
  cache.GetComponent<Marker>(p);
  world.StepFrames(2);
  // The purge has run over a live object, which must keep its entry.
  EXPECT_EQ(cache.CachedObjectCount(), 1);
}

}  // namespace
