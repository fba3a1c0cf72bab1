/*
 * Runs scene loading frame by frame: a held load, a load that finishes by itself, additive loading
 * with unloading, and requests that fail. Each request returns an operation that moves on as the
 * world steps, and the tests watch its progress, the active scene and the objects in the world.
 * The order of destruction, creation and completion is read from the shared HookLog. One test
 * covers the layer collisions that the build list sets.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentLibrary.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "tests/engine/content/ContentTestKit.h"

namespace {

using contenttest::HookLog;
using contenttest::Probe;

// Gives each test a fresh content directory, world, library and loader. The members are built in
// the order declared, and loader needs library, which in turn needs world, content and types.
class SceneLoaderTest : public ::testing::Test {
 protected:
  SceneLoaderTest()
      : library(world.AddSystem<engine::ContentLibrary>(world, content.Root(), types)),
        loader(world.AddSystem<engine::SceneLoader>(world, library)) {
    contenttest::RegisterTestTypes(types);
    // The log is shared between tests, so entries from the test before must go first.
    HookLog().clear();
    // The position in "scenes" is the build index: Boot is 0, Level is 1 and Broken is 2.
    content.Write("build.json", R"({"scenes": ["Boot", "Level", "Broken"], "layers": {"9": "Character"}})");
    content.Write("scenes/Boot.json", R"({"objects": [
        {"name": "Keeper", "components": [{"type": "Test.Probe"}]},
        {"name": "Temp", "components": [{"type": "Test.Probe"}], "children": [{"name": "Child"}]}]})");
    // A and Inner point at each other, so whichever is built first refers to an object that does
    // not exist yet. The layer name "Character" comes from build.json and stands for 9.
    content.Write("scenes/Level.json", R"({"objects": [
        {"name": "A", "layer": "Character", "components": [{"type": "Test.Probe", "fields": {"target": "B/Inner"}}]},
        {"name": "B", "children": [{"name": "Inner", "components": [{"type": "Test.Probe", "fields": {"target": "A"}}]}]}]})");
    content.Write("scenes/Broken.json", R"({"objects": [)");
  }

  engine::TypeRegistry types;
  contenttest::TempContent content;
  engine::World world;
  engine::ContentLibrary& library;
  engine::SceneLoader& loader;
};

TEST_F(SceneLoaderTest, HeldLoadWaitsAtNineTenthsThenReplacesTheSceneKeepingSurvivors) {
  ASSERT_NE(loader.LoadScene("Boot"), nullptr);
  EXPECT_EQ(loader.ActiveSceneName(), "Boot");
  EXPECT_EQ(loader.ActiveSceneBuildIndex(), 0);
  engine::SceneObject* keeper = world.Find("Keeper");
  ASSERT_NE(keeper, nullptr);
  world.KeepAcrossSceneLoads(*keeper);
  // Refs test false once their object is destroyed, so they can still be asked after the load,
  // when a raw pointer could not.
  const engine::Ref<engine::SceneObject> temp = world.Find("Temp");
  const engine::Ref<engine::SceneObject> child = world.Find("Temp/Child");
  const engine::Ref<Probe> tempProbe = temp->GetComponent<Probe>();
  // Lets Boot's first frames pass, so their hooks do not show up in the log that is cleared below.
  world.StepFrames(5);

  std::vector<std::string> activations;
  loader.SceneActivated.AddListener([&](engine::Scene& s) { activations.push_back(s.Name()); });
  std::shared_ptr<engine::SceneLoadOperation> op = loader.LoadSceneAsync(1);
  // Has to come before the next step, or the load could go on to activate.
  op->SetAllowSceneActivation(false);
  std::vector<std::string> atCompletion;
  int completions = 0;
  op->Completed.AddListener([&](engine::SceneLoadOperation& done) {
    ++completions;
    // Copies the log at the moment of completion, so hooks that run later cannot change what is
    // compared.
    atCompletion = HookLog();
    EXPECT_EQ(done.Progress(), 1.0f);
    EXPECT_EQ(engine::Time::TimeSinceSceneLoad(), 0.0f);
  });
  HookLog().clear();

  float last = op->Progress();
  EXPECT_EQ(last, 0.0f);
  // 30 frames are far more than this load needs. Progress may never fall, and must stop at 0.9
  // while activation is held.
  for (int i = 0; i < 30; ++i) {
    world.Step();
    EXPECT_GE(op->Progress(), last);
    EXPECT_LE(op->Progress(), 0.9f);
    last = op->Progress();
  }
  EXPECT_EQ(op->Progress(), 0.9f);  // exactly: callers test progress >= 0.9
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(loader.ActiveSceneName(), "Boot");
  EXPECT_TRUE(temp);
  // The clock still counts from the Boot load, since a held load has not replaced anything yet.
  // Inside the completion callback it reads 0.
  EXPECT_GT(engine::Time::TimeSinceSceneLoad(), 0.5f);

  op->SetAllowSceneActivation(true);
  // One step is enough to activate, because all the earlier work was done while the load was held.
  world.Step();
  ASSERT_TRUE(op->IsDone());
  EXPECT_FALSE(op->Failed());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(activations, std::vector<std::string>{"Level"});
  EXPECT_EQ(loader.ActiveSceneName(), "Level");
  EXPECT_EQ(loader.ActiveSceneBuildIndex(), 1);

  // Old objects were destroyed before the new ones were made; the new creation hooks ran before
  // the completion callback and no first-frame hook had.
  EXPECT_EQ(atCompletion, (std::vector<std::string>{"destroy:Temp", "create:A", "create:Inner"}));
  world.Step();
  EXPECT_EQ(HookLog(), (std::vector<std::string>{"destroy:Temp", "create:A", "create:Inner", "first:A", "first:Inner"}));

  EXPECT_FALSE(temp);
  EXPECT_FALSE(child);
  EXPECT_FALSE(tempProbe);
  // The same object as before the load, not a new one with the same name.
  ASSERT_EQ(world.Find("Keeper"), keeper);
  EXPECT_TRUE(keeper->KeptAcrossSceneLoads());

  engine::SceneObject* a = world.Find("A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Layer(), 9);
  EXPECT_EQ(a->GetComponent<Probe>()->target.Get(), world.Find("B/Inner"));
  EXPECT_EQ(world.Find("B/Inner")->GetComponent<Probe>()->target.Get(), a);
  // The reference was already set when the creation hook ran, though its target comes later in the
  // document.
  EXPECT_TRUE(a->GetComponent<Probe>()->targetSetAtCreate);
}

TEST_F(SceneLoaderTest, AllowedLoadCompletesOnItsOwnAfterSeveralFrames) {
  loader.LoadScene(0);
  std::shared_ptr<engine::SceneLoadOperation> op = loader.LoadSceneAsync("Level");
  int frames = 0;
  // The limit of 100 makes a load that never finishes fail the test instead of hanging it.
  while (!op->IsDone() && frames < 100) {
    world.Step();
    ++frames;
  }
  // Even with activation allowed from the start, the load is not finished within a single frame.
  EXPECT_GT(frames, 1);
  EXPECT_EQ(loader.ActiveSceneName(), "Level");
  EXPECT_EQ(world.Find("Temp"), nullptr);
}

TEST_F(SceneLoaderTest, TheBuildListSaysWhichLayersCollideWithFewerThanAll) {
  content.Write("build.json", R"({"scenes": ["Boot"], "layers": {"9": "Character", "12": "Sense"},
      "layerCollisions": {"Sense": [], "Character": ["Default", "Character", "Nowhere"], "Ghost": [],
                          "Bad": "Default"}})");
  engine::LogCapture log;
  library.Build();
  const int sense = engine::Layers::IndexOf("Sense");
  const int character = engine::Layers::IndexOf("Character");
  EXPECT_EQ(engine::Layers::CollisionMask(sense), 0u);
  // Default is bit 0 and Character is bit 9, so the mask is 1 + 512 = 513. The unknown "Nowhere"
  // is reported and adds no bit.
  EXPECT_EQ(engine::Layers::CollisionMask(character), (1u << 0) | (1u << character));
  // Sense lists nothing, which also clears its bit in Default's mask. Character lists Default, so
  // that pair still collides.
  EXPECT_EQ(engine::Layers::CollisionMask(0) & (1u << sense), 0u) << "both ways";
  EXPECT_NE(engine::Layers::CollisionMask(0) & (1u << character), 0u);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "layerCollisions.Character: no layer is named 'Nowhere'"), 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "layerCollisions.Ghost: no layer is named 'Ghost'"), 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "layerCollisions.Bad: a layer's collisions are an array"), 1);
  // The matrix is the project's: put it back for the tests after this one.
  for (int layer : {sense, character}) engine::Layers::SetCollisionMask(layer, ~0u);
}

TEST_F(SceneLoaderTest, BadRequestsFailWithoutTouchingTheLoadedScene) {
  loader.LoadScene("Boot");
  engine::LogCapture log;
  // Pairs a failed operation with the text its error must contain.
  struct Case {
    std::shared_ptr<engine::SceneLoadOperation> op;
    const char* fragment;
  };
  // All three requests are made before any frame runs, so each must fail by itself without
  // spoiling the others. Broken.json holds 13 characters, which puts the syntax error at column
  // 14, just past the end.
  std::vector<Case> cases = {
      {loader.LoadSceneAsync(7), "build index 7 is not in the build list"},
      {loader.LoadSceneAsync("Nowhere"), "'Nowhere' is not in the build list"},
      {loader.LoadSceneAsync("Broken"), "Broken.json: line 1, column 14: syntax error"},
  };
  world.StepFrames(5);
  for (const Case& c : cases) {
    EXPECT_TRUE(c.op->IsDone()) << c.fragment;
    EXPECT_TRUE(c.op->Failed()) << c.fragment;
    EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, c.fragment), 1) << c.fragment;
  }
  EXPECT_EQ(loader.ActiveSceneName(), "Boot");
  EXPECT_NE(world.Find("Temp"), nullptr);
  // The immediate load reports failure by returning null; index 2 is Broken.
  EXPECT_EQ(loader.LoadScene(2), nullptr);
}

TEST_F(SceneLoaderTest, AdditiveLoadAndUnloadByNameOrIndex) {
  loader.LoadScene("Boot");
  auto op = loader.LoadSceneAsync("Level", engine::SceneLoadMode::ADDITIVE);
  world.StepFrames(5);
  ASSERT_TRUE(op->IsDone());
  EXPECT_EQ(loader.ActiveSceneName(), "Boot");  // an added scene does not become active
  EXPECT_NE(world.Find("Temp"), nullptr);
  EXPECT_NE(world.Find("A"), nullptr);

  // Index 1 is Level. The call just records the request, and the objects go in the next step.
  auto unload = loader.UnloadSceneAsync(1);
  EXPECT_NE(world.Find("A"), nullptr);  // not inside the caller's frame step
  world.Step();
  EXPECT_TRUE(unload->IsDone());
  EXPECT_EQ(world.Find("A"), nullptr);
  EXPECT_NE(world.Find("Temp"), nullptr);

  engine::LogCapture log;
  // Level is in the build list but no longer loaded, so a second unload fails with an error
  // instead of passing silently.
  auto missing = loader.UnloadSceneAsync("Level");
  world.Step();
  EXPECT_TRUE(missing->Failed());
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "no loaded scene 'Level'"), 1);
}

}  // namespace
