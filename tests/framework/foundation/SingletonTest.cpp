/*
 * Covers two ways to reach a single component through a static Instance(). A Singleton is placed
 * by hand and registers itself on creation, so the last one created wins and Instance() is null
 * when none is alive. A StandAloneSingleton builds its own hidden, persistent object when
 * Instance() is first called and builds a new one after that is destroyed. Tests swap scenes or
 * destroy objects and check what Instance() then returns, often before the next frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "framework/foundation/pattern/GlobalSceneObject.h"
#include "framework/foundation/pattern/Singleton.h"
#include "framework/foundation/pattern/StandAloneSingleton.h"

namespace {

using Daruvex::Pattern::GlobalSceneObject;
using Daruvex::Pattern::Singleton;
using Daruvex::Pattern::StandAloneSingleton;

// Overriding OnCreate replaces the base version, so it must be called explicitly; the tests expect
// Instance() to be set as soon as AddComponent returns. The counter shows that the hook ran once
// per component.
class Manager : public Singleton<Manager> {
 public:
  int created = 0;
  void OnCreate() override {
    Singleton<Manager>::OnCreate();
    ++created;
  }
};

namespace services {
// Sits in a namespace on purpose: its object must be called "Service", without the "services::"
// part.
class Service : public StandAloneSingleton<Service> {
 public:
  int counter = 0;
};
}  // namespace services
using services::Service;

// Declaring kTypeName replaces the class name as the name of the object: "Tools", not
// "NamedService".
class NamedService : public StandAloneSingleton<NamedService> {
 public:
  static constexpr std::string_view kTypeName = "Tools";
};

class Child : public engine::Component {};

class Singletons : public ::testing::Test {
 protected:
  // A scene load: a new scene becomes active and the old one is unloaded.
  engine::Scene& LoadNewScene(const std::string& name) {
    engine::Scene& old = world.ActiveScene();
    engine::Scene& next = world.CreateScene(name);
    // The new scene becomes active before the old one is unloaded, so the world has a live active
    // scene throughout.
    world.SetActiveScene(next);
    world.UnloadScene(old);
    return next;
  }
  engine::World world;
};

TEST_F(Singletons, LastCreatedManagerIsTheInstance) {
  EXPECT_EQ(Manager::Instance(), nullptr);
  auto& a = world.CreateObject("a").AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), &a);
  // Creating b takes the instance over from a, though a is still alive. Nothing is destroyed and
  // no error is expected.
  auto& b = world.CreateObject("b").AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), &b);
  EXPECT_EQ(a.created, 1);
  EXPECT_EQ(b.created, 1);
}

TEST_F(Singletons, ManagerOfAnUnloadedSceneReadsNull) {
  world.CreateObject("mgr").AddComponent<Manager>();
  ASSERT_NE(Manager::Instance(), nullptr);
  // No frame is stepped before the check: Instance() must stop returning the manager as soon as
  // its scene is unloaded.
  LoadNewScene("next");
  EXPECT_EQ(Manager::Instance(), nullptr);
  // The next one to wake takes over.
  auto& c = world.CreateObject("mgr").AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), &c);
}

TEST_F(Singletons, ManagerDestroyedMidFrameReadsNullAtOnce) {
  auto& o = world.CreateObject("mgr");
  o.AddComponent<Manager>();
  // The object may stay in memory until the frame ends, but Instance() has to read null from this
  // call on.
  world.Destroy(o);
  EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST_F(Singletons, GlobalSceneObjectKeepsItsTreeThroughASceneLoad) {
  auto& holder = world.CreateObject("holder");
  auto& child = world.CreateObject("child", holder.GetTransform());
  child.AddComponent<Child>();
  auto& mgr = child.AddComponent<Manager>();
  // Added to the root after the child is in place. Keeping the root must carry the whole tree
  // along, including the manager on the child.
  holder.AddComponent<GlobalSceneObject>();
  engine::Ref<engine::SceneObject> holderRef(holder), childRef(child);
  engine::Ref<Child> childComponent(child.GetComponent<Child>());

  LoadNewScene("next");
  world.Step();
  EXPECT_EQ(Manager::Instance(), &mgr);
  EXPECT_TRUE(holderRef);
  EXPECT_TRUE(childRef);
  EXPECT_TRUE(childComponent);
  EXPECT_TRUE(holder.KeptAcrossSceneLoads());
}

TEST_F(Singletons, StandAloneServiceIsOneHiddenPersistentObject) {
  Service* first = Service::Instance();
  ASSERT_NE(first, nullptr);
  // A value other than the default, so that finding 7 after the scene load proves that the same
  // object survived.
  first->counter = 7;
  EXPECT_EQ(Service::Instance(), first);
  engine::SceneObject& object = first->GetSceneObject();
  EXPECT_EQ(object.Name(), "Service");  // the simple class name, namespaces dropped
  EXPECT_EQ(object.GetHideFlags(), engine::HideFlags::HIDE_IN_HIERARCHY);
  EXPECT_EQ(static_cast<int>(object.GetHideFlags()), 1);
  EXPECT_TRUE(object.KeptAcrossSceneLoads());

  LoadNewScene("next");
  world.Step();
  EXPECT_EQ(Service::Instance(), first);
  EXPECT_EQ(Service::Instance()->counter, 7);
  std::vector<Service*> all;
  // Counts the components in the world: the repeated Instance() calls must not have made a second
  // one.
  world.FindObjectsOfType(all, true);
  EXPECT_EQ(all.size(), 1u);
}

TEST_F(Singletons, ServiceNamesItselfWhenItSaysSo) {
  EXPECT_EQ(NamedService::Instance()->GetSceneObject().Name(), "Tools");
}

TEST_F(Singletons, DestroyedServiceIsRecreatedFresh) {
  Service* first = Service::Instance();
  first->counter = 3;
  engine::Ref<engine::SceneObject> oldObject(first->GetSceneObject());
  world.Destroy(first->GetSceneObject());
  Service* second = Service::Instance();  // same frame: the old one reads destroyed already
  ASSERT_NE(second, nullptr);
  // The new service starts from its defaults; the 3 written to the old one is not carried over.
  EXPECT_EQ(second->counter, 0);
  EXPECT_NE(&second->GetSceneObject(), oldObject.Get());
  world.Step();
  EXPECT_FALSE(oldObject);
  EXPECT_EQ(Service::Instance(), second);
}

TEST_F(Singletons, HandPlacedServiceIsNeverRegistered) {
  // Adding the component by hand does not make it the instance. Instance() still builds its own,
  // so the world ends up with two.
  auto& placed = world.CreateObject("placed").AddComponent<Service>();
  Service* inst = Service::Instance();
  ASSERT_NE(inst, nullptr);
  EXPECT_NE(inst, &placed);
  std::vector<Service*> all;
  world.FindObjectsOfType(all, true);
  EXPECT_EQ(all.size(), 2u);
}

}  // namespace
