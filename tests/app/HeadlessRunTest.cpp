/*
 * Runs the built executable through the shell and judges it from outside, by its exit code, its
 * stderr and the files it leaves. ContentRun lays out a small two-scene content tree in a scratch
 * directory; a test overwrites files in it first, then runs the program and reads the results
 * before the directory goes with the fixture. The last test builds its own command instead, with
 * the shipped content and a lock around the program.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/app/VorlatRun.h"

namespace {

// -1 is no exit status a process can have, so an unfilled result cannot pass for a run.
struct RunResult {
  int exitCode = -1;
  std::string err;
};

// A content directory with two scenes, and runs of the executable on it.
class ContentRun {
 public:
  // The order in build.json gives the scene indices: Menu is 0 and Stage is 1. The data directory
  // is not made here.
  ContentRun() {
    std::filesystem::create_directories(dir / "content");
    Write("build.json", R"({"scenes": ["Menu", "Stage"]})");
    Write("scenes/Menu.json", R"({"objects": [{"name": "Camera", "children": [{"name": "Lens"}]}]})");
    Write("scenes/Stage.json", R"({"objects": [{"name": "Ground"}]})");
  }
  // Replaces a file that is already there, which is how a test breaks one of the constructor's.
  // The temporary stream closes at the end of its statement, so the text is on disk before a run
  // starts.
  void Write(const std::string& relative, const std::string& text) {
    const std::filesystem::path p = dir / "content" / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  // The paths are quoted here, but args goes to the shell as it stands: it is split at spaces, and
  // a path inside it needs its own quotes.
  RunResult RunVorlat(const std::string& args) {
    const auto [code, err] =
        testing_support::RunShell(std::string("'") + VORLAT_EXE + "' --headless --content '" +
                                      (dir / "content").string() + "' --data-dir '" + (dir / "data").string() + "' " + args,
                                  dir / "stderr.txt");
    return RunResult{code, err};
  }

  testing_support::ScratchDirectory scratch{"vorlat-run-"};
  // Refers into scratch, so it must stay declared after it: members are initialised in the order
  // of declaration.
  const std::filesystem::path& dir = scratch.Path();
};

// GoogleTest builds a new fixture for each test, so each starts with an untouched tree.
class HeadlessRunTest : public ::testing::Test, public ContentRun {};

TEST_F(HeadlessRunTest, TracesTheFirstSceneByNameOrIndex) {
  struct Case {
    const char* args;
    const char* trace;
  };
  // A scene can be given by name or index; with neither, the first of the build list loads. The
  // last case leaves out --trace and expects nothing at all.
  const Case cases[] = {
      {"--scene Menu --frames 5 --trace", "scene Menu 0\n"},
      {"--scene 1 --frames 5 --trace", "scene Stage 1\n"},
      {"--frames 5 --trace", "scene Menu 0\n"},
      {"--scene Stage --frames 5", ""},
  };
  for (const Case& c : cases) {
    const RunResult r = RunVorlat(c.args);
    EXPECT_EQ(r.exitCode, 0) << c.args;
    // Compares the whole of stderr, so a stray warning fails the test as well.
    EXPECT_EQ(r.err, c.trace) << c.args;
  }
}

TEST_F(HeadlessRunTest, BrokenContentIsReportedWithoutACrash) {
  struct Case {
    const char* file;
    const char* text;
    const char* args;
    const char* error;
    bool sceneLoads;
  };
  // Column 27 of the first case is the "]" right after the trailing comma. An unknown component
  // type is the one fault here that still lets its scene load; the others stop it.
  const Case cases[] = {
      {"scenes/Menu.json", R"({"objects": [{"name": "A",]})", "--scene Menu", "Menu.json: line 1, column 27: syntax error", false},
      {"scenes/Menu.json", R"({"objects": [{"name": "A", "components": [{"type": "NoSuchType"}]}]})", "--scene Menu",
       "Menu.json: objects[0].components[0].type: unknown type 'NoSuchType'", true},
      {"scenes/Menu.json", R"({"objects": {}})", "--scene Menu", "Menu.json: objects: a scene document needs", false},
      {"build.json", R"({"scenes": 3})", "--scene 0", "build.json: scenes: expected an array, got integer", false},
      {"build.json", R"({"scenes": ["Menu"]})", "--scene Missing", "'Missing' is not in the build list", false},
      {"build.json", R"({"scenes": ["Gone"]})", "--scene Gone", "Gone.json: missing file", false},
      {"build.json", R"({"scenes": ["../../escape"]})", "--scene 0", "refused", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    // A tree of its own for each case; in a shared one, a Menu.json broken by an earlier case
    // would still be there for the later ones.
    ContentRun fresh;
    fresh.Write(c.file, c.text);
    const RunResult r = fresh.RunVorlat(std::string(c.args) + " --frames 3 --trace");
    // Broken content is logged as an error but does not make the run fail.
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.err.find("ERROR"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    // The trace line tells whether Menu loaded. For "--scene Missing" it must be absent, so the
    // game does not fall back to the Menu that is in the list.
    EXPECT_EQ(r.err.find("scene Menu 0") != std::string::npos, c.sceneLoads) << r.err;
  }
}

// A scene with the file appender: what the engine logs during the run is in the day's file
// under the data directory, one line per entry.
TEST_F(HeadlessRunTest, TheLogOfARunIsKeptInTheDaysFileOfTheDataDirectory) {
  Write("scenes/Menu.json", R"({"objects": [{"name": "Log", "components": [{"type": "Daruvex.Log.LogFileAppender"}]}]})");
  // A click on an element that does not exist gives one error with a known text. At the default 60
  // frames a second, 30 frames last 0.5 seconds, well past the click at 0.1.
  std::ofstream(dir / "input.script") << "0.1 click Nowhere\n";
  const RunResult r = RunVorlat("--frames 30 --script '" + (dir / "input.script").string() + "'");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(dir / "data" / "log")) files.push_back(e.path());
  ASSERT_EQ(files.size(), 1u);
  const std::string name = files[0].filename().string();
  EXPECT_EQ(name.size(), 12u) << name;  // yyyyMMdd.log
  // The first character that is no digit stands at index 8, so eight digits come before the four
  // characters of ".log", 12 in all.
  EXPECT_EQ(name.find_first_not_of("0123456789"), 8u) << name;
  EXPECT_EQ(files[0].extension(), ".log");
  std::ifstream in(files[0]);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(" [ERROR] message: input script line 1: click: no UI element at 'Nowhere'"), std::string::npos)
      << lines[0];
}

// Options and files that used to end the run with an exception or read without end: each is a
// clean exit with one line saying what is wrong.
TEST_F(HeadlessRunTest, OddOptionsAndScriptFilesExitWithAMessage) {
  struct Case {
    std::string args;
    int exitCode;
    const char* error;
  };
  // Refused options exit with 2, an unusable script file with 1. /dev/zero has no end, so reading
  // it to the end would hang the run.
  const Case cases[] = {
      {"--screen 99999x99999 --screenshot-at 0 shot.png", 2, "vorlat: --screen takes at most 16384x16384 pixels"},
      {"--screen 2147483647x2147483647 --screenshot-at 0 shot.png", 2, "vorlat: --screen takes at most 16384x16384"},
      {"--screenshot-at 1 --frames 5", 2, "vorlat: --screenshot-at needs 2 values (SECONDS FILE), but '--frames' is an option"},
      {"--script /dev/zero --frames 5", 1, "input script '/dev/zero' is not a regular file"},
      {"--script '" + dir.string() + "' --frames 5", 1, "is not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const RunResult r = RunVorlat(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    // The C++ runtime prints this word when an exception goes uncaught.
    EXPECT_EQ(r.err.find("terminate"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "shot.png"));
  }
}

// A second game on one data directory plays on without saving and says so once; the first one's
// record is untouched, even where the second would repair it. The lock of the first game is
// held here by flock(1).
TEST_F(HeadlessRunTest, ASecondGameOnTheDataDirectorySaysOnceThatItDoesNotSave) {
  if (std::system("command -v flock > /dev/null 2>&1") != 0) GTEST_SKIP() << "flock is not installed";
  const std::filesystem::path data = dir / "data";
  std::filesystem::create_directories(data);
  // Valid JSON, but with a string where the record belongs, so a game that did save would have
  // reason to rewrite it.
  const std::string record = R"({"VorlatPersistentData": "not a record"})";
  std::ofstream(data / "prefs.json") << record;
  // flock holds the lock on the directory while the program runs as its child; -n makes it fail at
  // once instead of waiting if the lock is taken.
  const std::string cmd = "flock -n '" + data.string() + "' '" + VORLAT_EXE + "' --headless --content '" +
                          VORLAT_SOURCE_DIR + "/content' --data-dir '" + data.string() + "' --frames 5 2> '" +
                          (dir / "stderr.txt").string() + "'";
  // std::system returns a wait status, not an exit code, hence the macros.
  const int status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::ifstream errIn(dir / "stderr.txt");
  std::ostringstream err;
  err << errIn.rdbuf();
  const std::string text = err.str();
  const std::string warning = "another game is using the data directory";
  // Must stop the test here: with no warning at all, find and rfind below would both give npos and
  // compare equal.
  ASSERT_NE(text.find(warning), std::string::npos) << text;
  // The first and the last occurrence are at the same place, so there is exactly one.
  EXPECT_EQ(text.find(warning), text.rfind(warning)) << text;
  std::ifstream recordIn(data / "prefs.json");
  std::ostringstream kept;
  kept << recordIn.rdbuf();
  EXPECT_EQ(kept.str(), record);
}

}  // namespace
