// The executable with scripted input: a script's quit ends an unbounded run, bad lines are
// reported with their number, and an unreadable script stops the run before it starts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/VorlatRun.h"

namespace {

class ScriptedRunTest : public ::testing::Test {
 protected:
  ScriptedRunTest() {
    std::filesystem::create_directories(dir / "content" / "scenes");
    std::ofstream(dir / "content" / "build.json") << R"({"scenes": ["Menu"]})";
    std::ofstream(dir / "content" / "scenes" / "Menu.json") << R"({"objects": [{"name": "Canvas",
      "components": [{"type": "Canvas"}],
      "children": [{"name": "Play", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]}]})";
  }
  // Exit code and standard error of a run with `args`.
  std::pair<int, std::string> Run(const std::string& args) {
    return testing_support::RunShell(std::string("'") + VORLAT_EXE + "' --headless --trace --content '" +
                                         (dir / "content").string() + "' --data-dir '" + (dir / "data").string() +
                                         "' " + args,
                                     dir / "stderr.txt");
  }
  testing_support::ScratchDirectory scratch{"vorlat-script-"};
  const std::filesystem::path& dir = scratch.Path();
};

TEST_F(ScriptedRunTest, AScriptClicksReportsBadLinesAndQuits) {
  const std::filesystem::path script = dir / "input.script";
  std::ofstream(script) << "# open the menu\n0.1 click Canvas/Play\n0.2 wave hello\n0.5 quit\n";
  const auto [code, err] = Run("--screen 800x600 --script '" + script.string() + "'");
  EXPECT_EQ(code, 0) << err;
  EXPECT_NE(err.find(":3: unknown action 'wave'; line skipped"), std::string::npos) << err;
  EXPECT_EQ(err.find("no UI element"), std::string::npos) << err;
  EXPECT_NE(err.find("quit"), std::string::npos) << err;
}

TEST_F(ScriptedRunTest, AnUnreadableScriptStopsTheRun) {
  const auto [code, err] = Run("--frames 10 --script '" + (dir / "missing.script").string() + "'");
  EXPECT_EQ(code, 1);
  EXPECT_NE(err.find("cannot be read"), std::string::npos) << err;
}

}  // namespace
