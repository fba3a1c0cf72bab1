// Runs of the shipped start-up scene on a data directory: the first run creates the saved record,
// the next reads it back, and a corrupt record starts over at the first stage with its text kept.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AppServices.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/flow/AssetDataMgr.h"
#include "game/flow/GameFlowTypes.h"
#include "game/flow/StageData.h"
#include "game/world/GameWorldTypes.h"
#include "tests/game/flow/FlowTestKit.h"
#include "tests/game/flow/ScreenTypes.h"

namespace {

// One run of the game's start-up: a world over the shipped content and the given data directory.
class StartupRun {
 public:
  // The members are initialised in declaration order, so the world exists before its systems and
  // the library before the loader that takes it.
  StartupRun(const engine::TypeRegistry& types, const std::filesystem::path& dataDir)
      : app(world.AddSystem<engine::AppServices>(world, dataDir)),
        store(world.AddSystem<engine::PreferencesStore>(dataDir / engine::PreferencesStore::kFileName)),
        library(world.AddSystem<engine::ContentLibrary>(world, std::string(VORLAT_SOURCE_DIR) + "/content", types)),
        loader(world.AddSystem<engine::SceneLoader>(world, library)) {
    // The flow assets go in before the scene is loaded, so they are there when its objects are
    // created.
    InstallUIFlowAssets(world);
    // ADD_FAILURE is used because a fatal assertion contains a return, which a constructor does
    // not allow.
    if (loader.LoadScene(0) == nullptr) ADD_FAILURE() << "no start-up scene at build index 0";
    // The manager reads or creates its record in this first frame, so a finished constructor means
    // the progress is ready.
    world.Step();
  }
  // Throwing ends the test with a clear message instead of a null dereference.
  AssetDataMgr& Manager() {
    if (AssetDataMgr::Instance() == nullptr) throw std::runtime_error("the start-up scene has no AssetDataMgr");
    return *AssetDataMgr::Instance();
  }

  // Must stay the first member: the references below are made from it and point into its systems.
  engine::World world;
  engine::AppServices& app;
  engine::PreferencesStore& store;
  engine::ContentLibrary& library;
  engine::SceneLoader& loader;
};

class StartupRunTest : public ::testing::Test {
 protected:
  // The registry belongs to the fixture, so the several runs of one test share it and it outlives
  // each of them.
  StartupRunTest() {
    RegisterGameWorldTypes(types);
    RegisterGameFlowTypes(types);
    RegisterScreenTypes(types);
  }
  // Reads the file and not the store, so it shows what has really reached the disk. Parsing is
  // told not to throw: bad text gives a discarded value, which is no object, and the result is an
  // empty string, as it is when the key is absent.
  std::string StoredOnDisk() const {
    engine::Json j = engine::Json::parse(data.Read("prefs.json"), nullptr, false);
    return j.is_object() && j.contains(PersistentData::key) ? j[PersistentData::key].get<std::string>() : "";
  }

  engine::TypeRegistry types;
  TempDir data;
  engine::LogCapture log;
};

TEST_F(StartupRunTest, AFirstRunCreatesTheRecordAtOnceAndTheNextReadsItBack) {
  {
    StartupRun first(types, data.Root());
    EXPECT_EQ(first.Manager().StageIdx(), 1);
    EXPECT_EQ(StoredOnDisk(), R"({"stageIdx":1,"stageIdxReachable":1,"guides":[false,false]})")
        << "written at once, not only when the run ends";
    // Passing stage 1 raises the reachable stage from 1 to 2, then next selects stage 2. The
    // second run must find 2 and 2. The braces end the first run before the second opens the same
    // directory.
    first.Manager().PassStage();
    first.Manager().NextStage();
    EXPECT_NE(first.Manager().GetStageData(), nullptr);
  }
  {
    StartupRun second(types, data.Root());
    EXPECT_EQ(second.Manager().StageIdx(), 2);
    EXPECT_EQ(second.Manager().StageIdxReachable(), 2);
    EXPECT_EQ(second.Manager().GetStageData()->stageIdx, 2);
  }
  // Only the screen templates still to come are reported.
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), log.CountContaining(engine::LogKind::ERROR, "template '") +
                                                log.CountContaining(engine::LogKind::ERROR, "content/templates/"));
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "AssetDataMgr"), 0);
}

TEST_F(StartupRunTest, ACorruptRecordStartsAtTheFirstStageWithItsTextKeptAside) {
  // The file itself is valid JSON; only the record inside its string value is cut short. The
  // preferences therefore load, and the fault is met when the manager parses the record.
  data.Write("prefs.json", R"({"VorlatPersistentData": "{\"stageIdx\":7,\"stageIdx"})");
  {
    StartupRun run(types, data.Root());
    EXPECT_EQ(run.Manager().StageIdx(), 1);
    EXPECT_EQ(run.store.GetString(PersistentData::asideKey), R"({"stageIdx":7,"stageIdx)");
  }
  EXPECT_EQ(StoredOnDisk(), R"({"stageIdx":1,"stageIdxReachable":1,"guides":[false,false]})");
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "was repaired (not JSON"), 1);
}

TEST_F(StartupRunTest, EveryRepairKeepsItsOwnCopyOfTheTextItReplaced) {
  // The third text equals the first, so three repairs should leave two copies.
  const std::string texts[] = {R"({"stageIdx":7,"stageIdx)", R"([1,2,3])", R"({"stageIdx":7,"stageIdx)"};
  for (const std::string& text : texts) {
    {
      // This store lives in its own block so that it is closed, with the text on disk, before the
      // run opens the same file.
      engine::PreferencesStore store(data.Root() / "prefs.json");
      store.SetString(PersistentData::key, text);
    }
    StartupRun run(types, data.Root());
    EXPECT_EQ(run.Manager().StageIdx(), 1);
  }
  engine::PreferencesStore store(data.Root() / "prefs.json");
  EXPECT_EQ(store.GetString(PersistentData::asideKey), texts[0]);
  EXPECT_EQ(store.GetString(std::string(PersistentData::asideKey) + "-2"), texts[1]);
  // The same text again is kept once, where it was.
  EXPECT_FALSE(store.HasKey(std::string(PersistentData::asideKey) + "-3"));
  // The closing quote in the searched text keeps this from matching the "-2" key. Runs one and
  // three name the plain key, and run two names the other.
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "the old text is kept under \"VorlatPersistentData.corrupt\""),
            2);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "the old text is kept under \"VorlatPersistentData.corrupt-2\""),
            1);
}

}  // namespace
