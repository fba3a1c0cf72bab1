/*
 * Checks a pool that clones scene objects from a template and takes them back for reuse. Get
 * returns the oldest free instance, or a fresh clone when none is free; Collect stores an
 * instance, or destroys it when the pool is full. Weak references taken before an operation tell
 * afterwards which objects died, which raw pointers cannot. Other tests destroy instances or the
 * template behind the pool's back, since the world may remove objects while the pool still lists
 * them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/foundation/collection/SceneObjectPool.h"

namespace {

using Daruvex::Collection::SceneObjectPool;
using engine::Ref;
using engine::SceneObject;

// The tests look for a speed of 40 on a clone, which shows that component values are copied and
// not just the component types.
class Bullet : public engine::CopyableComponent<Bullet> {
 public:
  int speed = 0;
};

class ScenePool : public ::testing::Test {
 protected:
  // The template is an ordinary live object in the world, so tests can destroy it or keep it
  // across scene loads like any other.
  ScenePool() {
    prototype = &world.CreateObject("Bullet");
    prototype->AddComponent<Bullet>().speed = 40;
  }
  engine::World world;
  SceneObject* prototype = nullptr;
};

TEST_F(ScenePool, GetClonesOnlyWhenNothingIsFree) {
  // A capacity of 0 sets no limit; it does not mean that nothing is kept, as the instance
  // collected below is handed out again.
  SceneObjectPool pool(0, prototype);
  bool isNew = false;
  SceneObject* a = pool.Get(isNew);
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(isNew);
  EXPECT_NE(a, prototype);
  ASSERT_NE(a->GetComponent<Bullet>(), nullptr);
  EXPECT_EQ(a->GetComponent<Bullet>()->speed, 40);

  pool.Collect(a);
  SceneObject* again = pool.Get(isNew);
  EXPECT_FALSE(isNew);
  EXPECT_EQ(again, a);
}

TEST_F(ScenePool, FreeInstancesComeBackOldestFirst) {
  SceneObjectPool pool(0, prototype);
  SceneObject* a = pool.Get();
  SceneObject* b = pool.Get();
  pool.Collect(a);
  pool.Collect(b);
  EXPECT_EQ(pool.Get(), a);
  EXPECT_EQ(pool.Get(), b);
}

TEST_F(ScenePool, OverflowDestroysTheInstanceAtOnce) {
  SceneObjectPool pool(2, prototype);
  SceneObject* a = pool.Get();
  SceneObject* b = pool.Get();
  SceneObject* c = pool.Get();
  // Capacity 2 is used up by a and b, so c is destroyed inside Collect. The reference reads false
  // at once, without a frame step.
  Ref<SceneObject> cRef(c);
  pool.Collect(a);
  pool.Collect(b);
  pool.Collect(c);
  EXPECT_FALSE(cRef);
  EXPECT_EQ(pool.Count(), 2);
  EXPECT_EQ(pool.Get(), a);
  EXPECT_EQ(pool.Get(), b);
}

// An instance that hands itself back from its own frame hook, as a bullet does from its hit event.
class ReturnsItself : public engine::CopyableComponent<ReturnsItself> {
 public:
  SceneObjectPool* pool = nullptr;
  int frames = 0;
  void OnFrame() override {
    pool->Collect(&GetSceneObject());
    ++frames;  // still here: the object outlives the call
  }
};

TEST_F(ScenePool, OverflowFromInsideTheInstancesOwnHookIsSafe) {
  SceneObjectPool pool(1, prototype);
  // Fills the only place, so that the hook's own Collect overflows.
  pool.Collect(pool.Get());
  // This object did not come from the pool, yet Collect treats it like any surplus instance and
  // destroys it. Its memory must last until the hook returns, because ++frames still writes to it.
  SceneObject& own = world.CreateObject("Bullet");
  auto& hook = own.AddComponent<ReturnsItself>();
  hook.pool = &pool;
  Ref<SceneObject> ownRef(&own);
  world.Step();
  EXPECT_FALSE(ownRef);
  EXPECT_EQ(pool.Count(), 1);
  // A further frame, now that the object is gone: its hook must not be called again.
  world.Step();
}

TEST_F(ScenePool, NullAndDestroyedInstancesAreIgnored) {
  SceneObjectPool pool(0, prototype);
  pool.Collect(nullptr);
  SceneObject* a = pool.Get();
  world.Destroy(*a);
  pool.Collect(a);  // destroyed, though still in memory until the frame's end
  EXPECT_EQ(pool.Count(), 0);
}

TEST_F(ScenePool, InstanceDestroyedWhileFreeIsNeverHandedOut) {
  SceneObjectPool pool(0, prototype);
  SceneObject* a = pool.Get();
  SceneObject* b = pool.Get();
  pool.Collect(a);
  pool.Collect(b);
  world.Destroy(*a);  // e.g. its scene went away
  world.Step();
  // Starts true so that the first Get has to clear it: the dead a is skipped and b is reused.
  // Nothing is free after that, so the next Get clones and sets it again.
  bool isNew = true;
  EXPECT_EQ(pool.Get(isNew), b);
  EXPECT_FALSE(isNew);
  SceneObject* c = pool.Get(isNew);
  EXPECT_TRUE(isNew);
  EXPECT_NE(c, nullptr);
}

TEST_F(ScenePool, DestroyRemovesFreeInstancesThenTheTemplate) {
  SceneObjectPool pool(0, prototype);
  SceneObject* a = pool.Get();
  SceneObject* b = pool.Get();
  SceneObject* out = pool.Get();
  pool.Collect(a);
  pool.Collect(b);
  // All four references are taken while the objects live. Destroy ends the two free instances and
  // the template, but not the one still handed out.
  Ref<SceneObject> aRef(a), bRef(b), outRef(out), tRef(prototype);
  pool.Destroy();
  EXPECT_FALSE(aRef);
  EXPECT_FALSE(bRef);
  EXPECT_FALSE(tRef);
  EXPECT_TRUE(outRef);  // handed out: not the pool's any more
}

TEST_F(ScenePool, DestroyLeavesSharedPersistentTemplateAlone) {
  // Keeping the template across scene loads marks it as shared: first.Destroy() spares it, and the
  // second pool can go on cloning from it.
  world.KeepAcrossSceneLoads(*prototype);
  SceneObjectPool first(0, prototype), second(0, prototype);
  first.Collect(first.Get());
  first.Destroy();
  EXPECT_TRUE(Ref<SceneObject>(prototype));
  EXPECT_NE(second.Get(), nullptr);
}

TEST_F(ScenePool, MissingTemplateGivesNullAndAnError) {
  engine::LogCapture log;
  SceneObjectPool pool(0, prototype);
  // Gone at once and before any clone was made, so Get has neither a free instance nor a template
  // to copy.
  world.DestroyImmediate(*prototype);
  EXPECT_EQ(pool.Get(), nullptr);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 1);
}

TEST_F(ScenePool, ExpiryDestroysWhatItRemoves) {
  world.SetFrameDelta(0.25f);
  // Expires 2 seconds after the last Get. One update then removes half of the four free instances,
  // the two that were returned first, and destroys them as well.
  SceneObjectPool pool(0, prototype, 2.0f);
  std::vector<SceneObject*> out;
  for (int i = 0; i < 4; ++i) out.push_back(pool.Get());
  std::vector<Ref<SceneObject>> refs(out.begin(), out.end());
  for (SceneObject* o : out) pool.Collect(o);
  while (engine::Time::TimeSinceSceneLoad() < 2.0f) world.Step();
  pool.OnUpdate();
  EXPECT_EQ(pool.Count(), 2);
  EXPECT_FALSE(refs[0]);  // oldest first
  EXPECT_FALSE(refs[1]);
  EXPECT_TRUE(refs[2]);
  EXPECT_TRUE(refs[3]);
}

}  // namespace
