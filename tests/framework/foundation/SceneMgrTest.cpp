/*
 * Runs SceneMgr against a real content library and scene loader, which read small scene files from
 * a scratch directory. The fixture loads Start, puts the manager on an object kept across scene
 * loads, and steps one frame. Tests then start a load with optional progress, ready and completion
 * callbacks, step the world frame by frame, and check which callbacks ran and which scene is
 * active. Stamp components in the scene files log their hooks, which places the completion
 * callback among them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/foundation/FoundationTypes.h"
#include "framework/foundation/pattern/GlobalSceneObject.h"
#include "framework/foundation/scene/SceneMgr.h"
#include "tests/ScratchDirectory.h"

namespace {

using Daruvex::Scene::SceneMgr;

// Set by the fixture and null otherwise; Stamp checks it before each write because its hooks take
// no argument that could carry the list.
std::vector<std::string>* gHooks = nullptr;

// Records its creation and first frame, to place the completion callback between them.
class Stamp : public engine::CopyableComponent<Stamp> {
 public:
  void OnCreate() override {
    if (gHooks) gHooks->push_back("create:" + Name());
  }
  void OnFirstFrame() override {
    if (gHooks) gHooks->push_back("first:" + Name());
  }
};

// Makes the scenes folder up front, since the fixture writes its scene files there.
class TempDir : public testing_support::ScratchDirectory {
 public:
  TempDir() : ScratchDirectory("vorlat-scenemgr-") { std::filesystem::create_directories(Path() / "scenes"); }
  const std::filesystem::path& Root() const { return Path(); }
};

// The name is pasted into the JSON unescaped, so it must hold no quote or backslash. One object
// with one Stamp gives one create and one first-frame line per scene.
std::string SceneWith(const std::string& objectName) {
  return R"({"objects": [{"name": ")" + objectName + R"(", "components": [{"type": "Stamp"}]}]})";
}

// Three reading frames: the loader reports 0.3, 0.6, then holds at 0.9.
class SceneLoading : public ::testing::Test {
 protected:
  SceneLoading() {
    gHooks = &hooks;
    types.Register<Stamp>("Stamp");
    Daruvex::RegisterFoundationTypes(types);
    // The list order gives the scene indices counted from 0: LoadScene(1) means Stage and
    // LoadScene(2) means Menu.
    dir.Write("build.json", R"({"scenes": ["Start", "Stage", "Menu"]})");
    dir.Write("scenes/Start.json", SceneWith("StartThing"));
    dir.Write("scenes/Stage.json", SceneWith("StageThing"));
    dir.Write("scenes/Menu.json", SceneWith("MenuThing"));
    content = &world.AddSystem<engine::ContentLibrary>(world, dir.Root(), types);
    loader = &world.AddSystem<engine::SceneLoader>(world, *content, 3);
    loader->LoadScene("Start");
    // The manager shares its object with GlobalSceneObject, so a scene switch unloads Start's
    // objects but leaves mgr valid for the rest of the test.
    auto& holder = world.CreateObject("Global");
    holder.AddComponent<Daruvex::Pattern::GlobalSceneObject>();
    mgr = &holder.AddComponent<SceneMgr>();
    world.Step();
    // Drops what Start's own objects logged, so hooks holds only what a test's load causes.
    hooks.clear();
  }
  ~SceneLoading() override { gHooks = nullptr; }

  // Order matters: members are destroyed in reverse, so the world and its systems go before the
  // type registry, the directory and the hook list they were given.
  std::vector<std::string> hooks;
  engine::TypeRegistry types;
  TempDir dir;
  engine::World world;
  engine::ContentLibrary* content = nullptr;
  engine::SceneLoader* loader = nullptr;
  SceneMgr* mgr = nullptr;
};

TEST_F(SceneLoading, ManagerIsTheInstance) { EXPECT_EQ(SceneMgr::Instance(), mgr); }

TEST_F(SceneLoading, HeldLoadReportsProgressThenReadyOnce) {
  std::vector<float> progress;
  int ready = 0;
  int completed = 0;
  // The false holds the scene back: reading stops at 0.9 until ActivateSceneOnReady is called. The
  // progress callback runs once with 0 before LoadScene returns, then once a frame while the value
  // is below 0.9.
  mgr->LoadScene(1, false, [&](float p) { progress.push_back(p); }, [&] { ++ready; }, [&] { ++completed; });
  EXPECT_EQ(progress, (std::vector<float>{0.0f}));  // inside the call
  world.StepFrames(2);
  ASSERT_EQ(progress.size(), 3u);
  EXPECT_FLOAT_EQ(progress[1], 0.3f);
  EXPECT_FLOAT_EQ(progress[2], 0.6f);
  EXPECT_EQ(ready, 0);
  world.StepFrames(5);
  EXPECT_EQ(progress.size(), 3u);  // nothing at or above 0.9
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(mgr->IsSceneReady());
  EXPECT_FLOAT_EQ(mgr->SceneLoadProgress(), 0.9f);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(world.ActiveScene().Name(), "Start");  // held back
}

TEST_F(SceneLoading, ActivationBeforeReadyChangesNothing) {
  int completed = 0;
  mgr->LoadScene(1, false, nullptr, nullptr, [&] { ++completed; });
  world.Step();
  ASSERT_FALSE(mgr->IsSceneReady());
  // Asked for at 0.3, one frame into reading. The request is dropped, not remembered: six more
  // frames are ample to finish reading, yet Start stays active.
  mgr->ActivateSceneOnReady();
  world.StepFrames(6);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(world.ActiveScene().Name(), "Start");
}

TEST_F(SceneLoading, ActivationWhenReadySwitchesScenesAndCompletesOnce) {
  engine::Ref<engine::SceneObject> oldThing(world.Find("StartThing"));
  ASSERT_TRUE(oldThing);
  std::vector<std::string> atCompletion;
  int completed = 0;
  // Copies the hook list at the moment of completion, since by the end of the test it has grown by
  // the first-frame line.
  mgr->LoadScene(1, false, nullptr, nullptr, [&] {
    ++completed;
    atCompletion = hooks;
  });
  world.StepFrames(3);
  ASSERT_TRUE(mgr->IsSceneReady());
  mgr->ActivateSceneOnReady();
  world.Step();
  EXPECT_EQ(completed, 1);
  // The new scene's objects were made (creation hooks ran) before the callback, their first
  // frame comes after it.
  EXPECT_EQ(atCompletion, (std::vector<std::string>{"create:StageThing"}));
  world.StepFrames(2);
  EXPECT_EQ(hooks, (std::vector<std::string>{"create:StageThing", "first:StageThing"}));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(world.ActiveScene().Name(), "Stage");
  // The reference was taken from Start's object before the load; it reads false now because that
  // object went with its scene.
  EXPECT_FALSE(oldThing);
  EXPECT_EQ(SceneMgr::Instance(), mgr);  // on a kept object
  EXPECT_FLOAT_EQ(mgr->SceneLoadProgress(), 1.0f);
}

TEST_F(SceneLoading, ReadyWithoutLoadingCallbackNeverRuns) {
  int ready = 0;
  // The ready callback is reported by the routine that serves the progress callback. With a null
  // progress callback it stays silent, though IsSceneReady still turns true, so such a caller has
  // to poll.
  mgr->LoadScene(1, false, nullptr, [&] { ++ready; });
  world.StepFrames(6);
  EXPECT_TRUE(mgr->IsSceneReady());
  EXPECT_EQ(ready, 0);
}

TEST_F(SceneLoading, AllowedLoadByNameCompletesOnceAfterActivation) {
  int completed = 0;
  std::string activeAtCompletion;
  // With activation allowed nobody calls ActivateSceneOnReady. The callback notes the active
  // scene, which shows that the switch came before the completion.
  mgr->LoadScene("Menu", true, nullptr, nullptr, [&] {
    ++completed;
    activeAtCompletion = world.ActiveScene().Name();
  });
  world.StepFrames(6);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(activeAtCompletion, "Menu");
  EXPECT_NE(world.Find("MenuThing"), nullptr);
}

TEST_F(SceneLoading, RunningProgressRoutineFollowsTheNewestLoad) {
  std::vector<float> first, second;
  // Menu starts first and gets two reports, 0 inside the call and 0.3 after one frame. The manager
  // follows one load at a time, so the second LoadScene changes what the first routine reads. Both
  // loads still run, and Stage, asked for last, ends up active.
  mgr->LoadScene(2, true, [&](float p) { first.push_back(p); });
  world.Step();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_FLOAT_EQ(first.back(), 0.3f);
  mgr->LoadScene(1, true, [&](float p) { second.push_back(p); });
  world.Step();
  // The first load read on (0.6), but its routine now reads the second, still queued load.
  EXPECT_FLOAT_EQ(first.back(), 0.0f);
  EXPECT_FLOAT_EQ(second.back(), 0.0f);
  world.StepFrames(10);
  EXPECT_EQ(world.ActiveScene().Name(), "Stage");
}

TEST_F(SceneLoading, ManagerDestroyedMidLoadStopsReportingButTheLoadCompletes) {
  int loading = 0;
  int completed = 0;
  mgr->LoadScene(1, true, [&](float) { ++loading; }, nullptr, [&] { ++completed; });
  ASSERT_EQ(loading, 1);
  // Destroys the manager's whole object, and its progress routine with it. The completion callback
  // does not depend on that object, so it still runs once.
  world.Destroy(mgr->GetSceneObject());
  world.StepFrames(6);
  EXPECT_EQ(loading, 1);  // the routine went with its owner
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(world.ActiveScene().Name(), "Stage");
  EXPECT_EQ(SceneMgr::Instance(), nullptr);
}

TEST_F(SceneLoading, QueriesBeforeAnyLoadAreSafe) {
  // A second manager with no load behind it: the queries answer false and 0, and activation does
  // nothing.
  SceneMgr& fresh = world.CreateObject("fresh").AddComponent<SceneMgr>();
  EXPECT_FALSE(fresh.IsSceneReady());
  EXPECT_FLOAT_EQ(fresh.SceneLoadProgress(), 0.0f);
  fresh.ActivateSceneOnReady();  // nothing to activate
}

TEST_F(SceneLoading, UnknownSceneIsReportedAndNothingIsFollowed) {
  engine::LogCapture log;
  int loading = 0;
  int completed = 0;
  // The name is not in the build list. LoadScene must return without starting a routine, so not
  // even the usual first report of 0 arrives.
  mgr->LoadScene("Nowhere", true, [&](float) { ++loading; }, nullptr, [&] { ++completed; });
  world.StepFrames(4);
  EXPECT_GE(log.Count(engine::LogKind::ERROR), 1);
  EXPECT_EQ(loading, 0);  // no routine reporting 0 forever
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(mgr->IsSceneReady());
  EXPECT_EQ(world.ActiveScene().Name(), "Start");
}

TEST_F(SceneLoading, UnloadByNameRemovesTheScene) {
  // Loaded through the loader, beside Start instead of in its place, and present as soon as the
  // call returns. Unloading by name must then take Menu and leave Start.
  loader->LoadScene("Menu", engine::SceneLoadMode::ADDITIVE);
  ASSERT_NE(world.FindScene("Menu"), nullptr);
  mgr->UnloadScene("Menu");
  world.Step();
  EXPECT_EQ(world.FindScene("Menu"), nullptr);
  EXPECT_NE(world.FindScene("Start"), nullptr);
}

}  // namespace
