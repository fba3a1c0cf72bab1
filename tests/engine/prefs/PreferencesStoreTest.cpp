/*
 * Exercises the preferences store through its whole life on disk: load, change, save, save on
 * exit, and every way the file can be damaged, unreadable or shared. Most tests open a store in a
 * block, let its destructor run, and open another on the same path to see what a restart would
 * find. Log captures check that each problem is reported the right number of times. Cases about
 * permissions run in a child process, because root can read any file.
 */
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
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
  // Only names are chosen here. Neither dir nor sub exists yet, so a store that saves first has to
  // create them.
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

  // Temporary files of saves left beside the file.
  int Leftovers() const {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(file.parent_path())) {
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test.
      n += e.path().filename().string().rfind("prefs.json.tmp", 0) == 0 ? 1 : 0;
    }
    return n;
  }

  std::filesystem::path dir;
  std::filesystem::path file;
};

TEST_F(PreferencesStoreTest, KeepsStringsAcrossRuns) {
  {
    engine::PreferencesStore store(file);
    EXPECT_EQ(store.GetString("VorlatPersistentData", "none"), "none");
    store.SetString("VorlatPersistentData", R"({"stageIdx":1,"stageIdxReachable":1,"guides":[false,false]})");
    // Bytes outside ASCII must come back unchanged.
    store.SetString("b", "\xE6\x96\xB0");
    store.SetString("gone", "x");
    store.DeleteKey("gone");
    EXPECT_FALSE(store.HasKey("gone"));
    ASSERT_TRUE(store.Save());
    // Set after the explicit save, so only the destructor can write it.
    store.SetString("unsaved", "saved on exit");
  }
  engine::PreferencesStore again(file);
  EXPECT_EQ(again.GetString("VorlatPersistentData"), R"({"stageIdx":1,"stageIdxReachable":1,"guides":[false,false]})");
  EXPECT_EQ(again.GetString("b"), "\xE6\x96\xB0");
  EXPECT_EQ(again.GetString("unsaved"), "saved on exit");
  EXPECT_FALSE(again.HasKey("gone"));
  // Loading alone must not mark the store as changed.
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
  // The hook runs once the temporary file is complete and before it takes the place of the real
  // one, which is the moment the test needs.
  store.SetBeforeReplaceHook([&](const std::filesystem::path& temporary) {
    // A crash here leaves the new bytes only in the temporary file; a restart reads the old.
    engine::PreferencesStore restarted(file);
    EXPECT_EQ(restarted.GetString("k"), "old");
    EXPECT_NE(ReadFile(temporary).find("new"), std::string::npos);
    // A rename is atomic only within one file system, so the temporary file has to lie beside the
    // target.
    EXPECT_EQ(temporary.parent_path(), file.parent_path());
    EXPECT_EQ(temporary.filename().string().rfind("prefs.json.tmp-", 0), 0u) << temporary;
    checked = true;
  });
  ASSERT_TRUE(store.Save());
  EXPECT_TRUE(checked);
  // The hook refers to checked, which is destroyed before store, so it must not stay set until the
  // store's exit.
  store.SetBeforeReplaceHook({});
  EXPECT_EQ(engine::PreferencesStore(file).GetString("k"), "new");
  EXPECT_EQ(Leftovers(), 0);
}

TEST_F(PreferencesStoreTest, TemporaryFilesOfACrashAreNeitherReadNorKept) {
  {
    engine::PreferencesStore store(file);
    store.SetString("k", "saved");
    ASSERT_TRUE(store.Save());
  }
  // A temporary file of a save ends in six characters, as in a1B2c3. Opening a store removes such
  // files; "keep" has four and is left alone.
  std::ofstream(file.string() + ".tmp-a1B2c3") << "{\"k\": \"half";
  std::ofstream(file.string() + ".tmp-keep") << "not one of ours: a name of another length";
  engine::PreferencesStore store(file);
  EXPECT_EQ(store.GetString("k"), "saved");
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp-a1B2c3"));
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".tmp-keep"));
  store.SetString("k", "newer");
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(ReadFile(file).find("half"), std::string::npos);
}

TEST_F(PreferencesStoreTest, CorruptFileIsMovedAsideNotLost) {
  // Four kinds of damage: JSON cut off in a string, an array where an object belongs, a value that
  // is not a string, and bytes that are not valid UTF-8.
  const char* const corrupt[] = {"{\"k\": \"unterminated", "[\"a\"]", "{\"k\": 3}", "\xFF\xFE"};
  std::vector<std::filesystem::path> asides;
  for (const char* text : corrupt) {
    SCOPED_TRACE(text);
    WriteRaw(text);
    engine::LogCapture log;
    engine::PreferencesStore store(file);
    EXPECT_FALSE(store.HasKey("k"));
    ASSERT_TRUE(store.MovedAside().has_value());
    // The copy must hold the damaged bytes exactly, so that a player's data can still be recovered
    // by hand.
    EXPECT_EQ(ReadFile(*store.MovedAside()), text);
    EXPECT_NE(store.MovedAside()->filename().string().find("prefs.json.corrupt-"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "kept as"), 1);
    asides.push_back(*store.MovedAside());
  }
  // Several in the same second each keep their own copy.
  for (const auto& a : asides) EXPECT_EQ(std::count(asides.begin(), asides.end(), a), 1);
}

TEST_F(PreferencesStoreTest, FilesThatCannotBeReadAreMovedAsideBeforeTheyAreParsed) {
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* why;
  };
  const Case cases[] = {
      {"a directory", [&] { std::filesystem::create_directories(file / "inside"); }, "it is not a regular file"},
      // 2 MiB of nested arrays used to take seconds and gigabytes to parse.
      {"far too large", [&] { WriteRaw(std::string(std::size_t{2} << 20, '[')); },
       "it is 2097152 bytes, more than a preferences file may have"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first case leaves a directory and both leave a saved file and an aside copy, so each
    // case starts from an empty place.
    std::filesystem::remove_all(dir);
    c.make();
    // Zero stands for a directory, which has no meaningful size to compare after the move.
    const std::uintmax_t before = std::filesystem::is_directory(file) ? 0 : std::filesystem::file_size(file);
    engine::LogCapture log;
    {
      engine::PreferencesStore store(file);
      ASSERT_TRUE(store.MovedAside().has_value());
      EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, std::string("cannot be read (") + c.why + "); kept as"), 1);
      if (before > 0) {
        EXPECT_EQ(std::filesystem::file_size(*store.MovedAside()), before);
      }
      // Once the bad entry is out of the way the store works normally, and its save goes to the
      // original path.
      store.SetString("k", "fresh");
      EXPECT_TRUE(store.Save());
      EXPECT_FALSE(store.NotSaving().has_value());
    }
    EXPECT_EQ(engine::PreferencesStore(file).GetString("k"), "fresh");
  }
}

// As root, reading is never refused: the check then runs as an unprivileged user in a child.
int AsAPlayerWithoutRights(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    // Groups go first and the user last, because after setuid the process no longer has the right
    // to change its groups. Code 100 says that dropping the rights failed. A process that is not
    // root stays the user it is.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
    // The body reports through its return value, since a failed expectation inside the child would
    // not reach the parent's test result.
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  // 101 marks a child that did not exit by itself, for instance one killed by a signal. The bodies
  // here use 0 to 3, so the codes do not collide.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

TEST_F(PreferencesStoreTest, AFileWithoutReadPermissionIsMovedAsideNeverWrittenOver) {
  const std::string progress = R"({"VorlatPersistentData": "{\"stageIdx\":7}"})";
  WriteRaw(progress);
  std::filesystem::permissions(file, std::filesystem::perms::none);
  // Moving a file needs rights on its directory, not on the file. The child may run as another
  // user, so everybody gets them.
  std::filesystem::permissions(file.parent_path(), std::filesystem::perms::all);
  const int code = AsAPlayerWithoutRights([&] {
    engine::LogCapture log;
    engine::PreferencesStore store(file);
    // Each code names the check that failed: 1 not moved aside, 2 wrong log message, 3 save
    // refused.
    if (!store.MovedAside()) return 1;
    if (log.CountContaining(engine::LogKind::ERROR, "cannot be read (it cannot be opened: Permission denied); kept as") != 1) {
      return 2;
    }
    store.SetString("k", "fresh");
    return store.Save() ? 0 : 3;
  });
  ASSERT_EQ(code, 0);
  std::filesystem::path aside;
  // The store that knew the new name lived in the child, so the parent has to find the copy by its
  // prefix.
  for (const auto& e : std::filesystem::directory_iterator(file.parent_path())) {
    if (e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) aside = e.path();
  }
  ASSERT_FALSE(aside.empty());
  // The copy kept the file's empty permissions; without this, a run that is not root could not
  // read it.
  std::filesystem::permissions(aside, std::filesystem::perms::owner_read);
  EXPECT_EQ(ReadFile(aside), progress);
  EXPECT_EQ(engine::PreferencesStore(file).GetString("k"), "fresh");
}

TEST_F(PreferencesStoreTest, AFileThatCanNeitherBeReadNorMovedIsLeftAndNothingIsSaved) {
  const std::string progress = R"({"VorlatPersistentData": "{\"stageIdx\":7}"})";
  WriteRaw(progress);
  std::filesystem::permissions(file, std::filesystem::perms::none);
  // The directory can be listed and entered but not written to, so the file cannot be renamed.
  // Both owner and others are set because the child is the owner in an ordinary run and a stranger
  // when the tests run as root.
  std::filesystem::permissions(file.parent_path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                                       std::filesystem::perms::others_read |
                                                       std::filesystem::perms::others_exec);
  const int code = AsAPlayerWithoutRights([&] {
    engine::LogCapture log;
    {
      engine::PreferencesStore store(file);
      if (store.MovedAside() || !store.NotSaving()) return 1;
      // Leaves a change pending, so the exit at the end of this block has a reason to save and
      // must hold back as well.
      store.SetString("k", "would overwrite");
      if (store.Save()) return 2;
    }
    // One error in total, and that same error says both that the file could not be moved and that
    // saving is off.
    const bool once = log.Count(engine::LogKind::ERROR) == 1 &&
                      log.CountContaining(engine::LogKind::ERROR, "nor moved aside") == 1 &&
                      log.CountContaining(engine::LogKind::ERROR, "nothing will be saved") == 1;
    return once ? 0 : 3;
  });
  EXPECT_EQ(code, 0);
  // Write access is needed again for the fixture to delete the directory, and read access for the
  // comparison below.
  std::filesystem::permissions(file.parent_path(), std::filesystem::perms::owner_all);
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  EXPECT_EQ(ReadFile(file), progress);
  EXPECT_EQ(Leftovers(), 0);
}

TEST_F(PreferencesStoreTest, ASymbolicLinkIsWrittenThroughToItsTarget) {
  const std::filesystem::path real = dir / "synced" / "real-prefs.json";
  std::filesystem::create_directories(real.parent_path());
  std::filesystem::create_directories(file.parent_path());
  struct Case {
    const char* what;
    std::filesystem::path link;
  };
  // The relative link counts from sub, where file lies, so ".." leads to dir and on to synced.
  const Case cases[] = {{"absolute", real}, {"relative", std::filesystem::path("..") / "synced" / "real-prefs.json"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This removes the link itself, not its target, which is why the target is removed separately.
    std::filesystem::remove(file);
    std::filesystem::remove(real);
    std::filesystem::create_symlink(c.link, file);  // dangling at first: the first save makes the target
    {
      engine::PreferencesStore store(file);
      store.SetString("k", "one");
      ASSERT_TRUE(store.Save());
      EXPECT_TRUE(std::filesystem::is_symlink(file));
      store.SetString("k", "two");
      // The second save meets an existing target, the first a missing one. Neither may put a
      // regular file where the link was.
      ASSERT_TRUE(store.Save());
    }
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    // The link must keep its exact text; a relative one may not become absolute.
    EXPECT_EQ(std::filesystem::read_symlink(file), c.link);
    EXPECT_NE(ReadFile(real).find("two"), std::string::npos);
    EXPECT_EQ(engine::PreferencesStore(file).GetString("k"), "two");
  }
}

TEST_F(PreferencesStoreTest, ASecondStoreOnTheDirectoryReadsButNeverSavesAndSaysSoOnce) {
  engine::PreferencesStore first(file);
  first.SetString("k", "first");
  ASSERT_TRUE(first.Save());
  engine::LogCapture log;
  {
    // While first is alive it holds the right to save, so this store can only read. Its reason is
    // known before any save is tried.
    engine::PreferencesStore second(file);
    EXPECT_EQ(second.GetString("k"), "first");
    ASSERT_TRUE(second.NotSaving().has_value());
    second.SetString("k", "second");
    EXPECT_FALSE(second.Save());
    // Repeating the save, and leaving the block with a change pending, must add no further
    // warning.
    EXPECT_FALSE(second.Save());
  }
  EXPECT_EQ(log.Count(engine::LogKind::WARNING), 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::WARNING, "another game is using the data directory"), 1);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0);
  // The refused value reached the file neither by Save nor at exit.
  EXPECT_EQ(engine::PreferencesStore(file).GetString("k"), "first");
  // The store that came first can still save after the other one has come and gone.
  first.SetString("k", "first again");
  EXPECT_TRUE(first.Save());
}

TEST_F(PreferencesStoreTest, ADataDirectoryThatIsAFileIsReportedOnceAtStart) {
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "blocker") << "a file where a directory should be";
  // In the first path the parent directory is itself a file; in the second the parent is missing
  // and cannot be created below a file.
  for (const std::filesystem::path& place : {dir / "blocker" / "prefs.json", dir / "blocker" / "under" / "prefs.json"}) {
    SCOPED_TRACE(place);
    engine::LogCapture log;  // outlives the store, whose exit save fails too
    {
      engine::PreferencesStore store(place);
      // Reported as soon as the store is made, before anything is set or saved.
      EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "preferences will not be saved: the data directory"), 1);
      store.SetString("k", "v");
      EXPECT_FALSE(store.Save());
      store.SetString("k", "w");
      EXPECT_FALSE(store.Save());
      // Values still work in memory for the rest of the run, and the change stays marked as
      // unsaved.
      EXPECT_EQ(store.GetString("k"), "w");
      EXPECT_TRUE(store.HasUnsavedChanges());
      ASSERT_TRUE(store.NotSaving().has_value());
    }
    EXPECT_EQ(log.Count(engine::LogKind::ERROR), 1) << "not again at each save, nor at exit";
  }
  EXPECT_EQ(ReadFile(dir / "blocker"), "a file where a directory should be");
}

}  // namespace

namespace {

TEST(PreferencesStoreWithoutDirectory, KeepsValuesInMemoryAndSaysSavingFails) {
  // Declared outside the block so that it also catches the message of the store's exit.
  engine::LogCapture log;
  {
    // The braces matter: with parentheses this would declare a function instead of a store.
    engine::PreferencesStore store{std::filesystem::path()};
    store.SetString("k", "v");
    EXPECT_EQ(store.GetString("k"), "v");
    // Unlike an unusable directory, a missing one is reported at each attempt: once here and once
    // at exit, where the value is still unsaved.
    EXPECT_FALSE(store.Save());
  }
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "there is no data directory"), 2);  // Save and exit
}

}  // namespace
