#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/prefs/PreferencesStore.h"

namespace {

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class PreferencesStoreTest : public ::testing::Test {
 protected:
  PreferencesStoreTest() {
    std::random_device rd;
    dir = std::filesystem::temp_directory_path() / ("vorlat-prefs-" + std::to_string(rd()) + std::to_string(rd()));
    file = dir / "sub" / engine::PreferencesStore::kFileName;
  }
  ~PreferencesStoreTest() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  void WriteRaw(const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  std::filesystem::path dir;
  std::filesystem::path file;
};

TEST_F(PreferencesStoreTest, KeepsStringsAcrossRuns) {
  {
    engine::PreferencesStore store(file);
    EXPECT_EQ(store.GetString("VorlatPersistentData", "none"), "none");
    store.SetString("VorlatPersistentData", R"({"stageIdx":1,"stageIdxReachable":1,"guides":[false,false]})");
    store.SetString("b", "\xE6\x96\xB0");
    store.SetString("gone", "x");
    store.DeleteKey("gone");
    EXPECT_FALSE(store.HasKey("gone"));
    ASSERT_TRUE(store.Save());
    store.SetString("unsaved", "saved on exit");
  }
  engine::PreferencesStore again(file);
  EXPECT_EQ(again.GetString("VorlatPersistentData"), R"({"stageIdx":1,"stageIdxReachable":1,"guides":[false,false]})");
  EXPECT_EQ(again.GetString("b"), "\xE6\x96\xB0");
  EXPECT_EQ(again.GetString("unsaved"), "saved on exit");
  EXPECT_FALSE(again.HasKey("gone"));
  EXPECT_FALSE(again.HasUnsavedChanges());
  again.DeleteAll();
  ASSERT_TRUE(again.Save());
  EXPECT_FALSE(engine::PreferencesStore(file).HasKey("b"));
}

TEST_F(PreferencesStoreTest, CrashBetweenWriteAndRenameKeepsTheOldValue) {
  {
    engine::PreferencesStore store(file);
    store.SetString("k", "old");
    ASSERT_TRUE(store.Save());
  }
  engine::PreferencesStore store(file);
  store.SetString("k", "new");
  bool checked = false;
  store.SetBeforeReplaceHook([&] {
    // A crash here leaves the new bytes only in the temporary file; a restart reads the old.
    engine::PreferencesStore restarted(file);
    EXPECT_EQ(restarted.GetString("k"), "old");
    EXPECT_NE(ReadFile(engine::TemporaryFileFor(file)).find("new"), std::string::npos);
    checked = true;
  });
  ASSERT_TRUE(store.Save());
  EXPECT_TRUE(checked);
  store.SetBeforeReplaceHook({});
  EXPECT_EQ(engine::PreferencesStore(file).GetString("k"), "new");
  EXPECT_FALSE(std::filesystem::exists(engine::TemporaryFileFor(file)));

  // A temporary file left by a crash is neither read nor in the way of the next save.
  std::ofstream(engine::TemporaryFileFor(file)) << "{\"k\": \"half";
  EXPECT_EQ(engine::PreferencesStore(file).GetString("k"), "new");
  store.SetString("k", "newer");
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(engine::PreferencesStore(file).GetString("k"), "newer");
}

TEST_F(PreferencesStoreTest, CorruptFileIsMovedAsideNotLost) {
  const char* const corrupt[] = {"{\"k\": \"unterminated", "[\"a\"]", "{\"k\": 3}", "\xFF\xFE"};
  std::vector<std::filesystem::path> asides;
  for (const char* text : corrupt) {
    SCOPED_TRACE(text);
    WriteRaw(text);
    engine::LogCapture log;
    engine::PreferencesStore store(file);
    EXPECT_FALSE(store.HasKey("k"));
    ASSERT_TRUE(store.MovedAside().has_value());
    EXPECT_EQ(ReadFile(*store.MovedAside()), text);
    EXPECT_NE(store.MovedAside()->filename().string().find("prefs.json.corrupt-"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "kept as"), 1);
    asides.push_back(*store.MovedAside());
  }
  // Several in the same second each keep their own copy.
  for (const auto& a : asides) EXPECT_EQ(std::count(asides.begin(), asides.end(), a), 1);
}

TEST_F(PreferencesStoreTest, UnwritableDirectoryReportsAndKeepsTheValues) {
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "blocker") << "a file where a directory should be";
  engine::LogCapture log;  // outlives the store, whose exit save fails too
  engine::PreferencesStore store(dir / "blocker" / "prefs.json");
  store.SetString("k", "v");
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "preferences not saved"), 1);
  EXPECT_EQ(store.GetString("k"), "v");
  EXPECT_TRUE(store.HasUnsavedChanges());
}

}  // namespace

namespace {

TEST(PreferencesStoreWithoutDirectory, KeepsValuesInMemoryAndSaysSavingFails) {
  engine::LogCapture log;
  {
    engine::PreferencesStore store{std::filesystem::path()};
    store.SetString("k", "v");
    EXPECT_EQ(store.GetString("k"), "v");
    EXPECT_FALSE(store.Save());
  }
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "there is no data directory"), 2);  // Save and exit
}

}  // namespace
