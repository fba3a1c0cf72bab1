// The front-end road as a player's run: the executable on the shipped content with the scripted
// input of tests/fixtures/front_end_road.script, over the saved record of front_end_prefs.json.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/ScratchDirectory.h"

namespace {

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(FrontEndRun, TheScriptedRoadReachesTheSelectedStageAndSavesTheMoves) {
  testing_support::ScratchDirectory scratch{"vorlat-road-"};
  const std::filesystem::path& dir = scratch.Path();
  const std::filesystem::path fixtures = std::filesystem::path(VORLAT_SOURCE_DIR) / "tests" / "fixtures";
  std::filesystem::create_directories(dir / "data");
  std::filesystem::copy_file(fixtures / "front_end_prefs.json", dir / "data" / "prefs.json");

  const std::filesystem::path err = dir / "stderr.txt";
  const std::string cmd = std::string("'") + VORLAT_EXE + "' --headless --trace --data-dir '" +
                          (dir / "data").string() + "' --script '" + (fixtures / "front_end_road.script").string() +
                          "' 2> '" + err.string() + "' > /dev/null";
  const int status = std::system(cmd.c_str());
  const std::string trace = ReadFile(err);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << trace;
  // The front end's lines; what the stage sends after them (its opening) is the stage's own.
  const std::string road =
      "scene Startup 0\nmsg SPLASH_COMPLETED\nscene MainMenu 14\nmsg ENTER_SELECT_STAGE\nscene SelectStage 15\n"
      "msg ENTER_STAGE\nscene Stage2 2\nmsg QUERY_MOBILE_BUTTONS_GROUP\nmsg QUERY_CRAFT\n";
  EXPECT_EQ(trace.substr(0, road.size()), road) << trace;
  EXPECT_TRUE(trace.ends_with("\nquit\n")) << trace;
  // Next, Next, Last from stage 1: stage 2 selected, stages 1 to 3 still unlocked.
  EXPECT_NE(ReadFile(dir / "data" / "prefs.json").find(R"({\"stageIdx\":2,\"stageIdxReachable\":3,)"),
            std::string::npos)
      << ReadFile(dir / "data" / "prefs.json");
}

}  // namespace
