// scripts/on-virtual-display, which every window test starts its program through: the program's
// own status and standard error come back untouched, a failing program is never run twice, a
// display number some other server holds is stepped over, and runs started side by side each
// get a display of their own. Skipped without xvfb-run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tests/VirtualDisplay.h"
#include "tests/app/VorlatRun.h"

namespace {

class OnVirtualDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing_support::HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
  }
  // Exit code and standard error of `command` run by the shell in the scratch directory.
  std::pair<int, std::string> Shell(const std::string& command) {
    return testing_support::RunShell("cd '" + dir.string() + "' && " + command, dir / "stderr.txt");
  }
  // Exit code and standard error of the shell words `script` run on a virtual display.
  std::pair<int, std::string> OnDisplay(const std::string& script) {
    return Shell(testing_support::OnVirtualDisplay("640x480x24") + " sh -c '" + script + "'");
  }
  std::string Read(const std::string& name) const { return scratch.Read(name); }
  testing_support::ScratchDirectory scratch{"vorlat-virtual-display-"};
  const std::filesystem::path& dir = scratch.Path();
};

TEST_F(OnVirtualDisplay, TheProgramsStatusAndErrorsComeBackAsTheyAre) {
  struct Case {
    const char* script;
    int code;
    const char* err;  // nullptr: the shell's own words for a killed program, unchecked
  };
  const Case cases[] = {
      {"exit 0", 0, ""},
      {"echo done >&2", 0, "done\n"},
      {"echo failed >&2; exit 3", 3, "failed\n"},
      {"kill -9 $$", 128 + 9, nullptr},
  };
  for (const Case& c : cases) {
    const auto [code, err] = OnDisplay(c.script);
    EXPECT_EQ(code, c.code) << c.script << "\n" << err;
    if (c.err != nullptr) {
      EXPECT_EQ(err, c.err) << c.script;
    }
  }
  const auto [code, err] = OnDisplay("echo \"$DISPLAY\" > display.txt");
  ASSERT_EQ(code, 0) << err;
  EXPECT_EQ(Read("display.txt").rfind(':', 0), 0u) << Read("display.txt");
}

TEST_F(OnVirtualDisplay, AFailingProgramRunsOnce) {
  const auto [code, err] = OnDisplay("echo run >> runs.txt; exit 1");
  EXPECT_EQ(code, 1) << err;
  EXPECT_EQ(Read("runs.txt"), "run\n");
}

// The script's first choice is 1000 plus its process id: a server started on that number before
// it (the shell's exec keeps the id) makes it go on to another number.
TEST_F(OnVirtualDisplay, ADisplayHeldByAnotherServerIsSteppedOver) {
  std::ofstream(dir / "hold.sh") << "n=$((1000 + $$))\n"
                                     "Xvfb :$n -nolisten tcp > /dev/null 2>&1 &\n"
                                     "echo $! > holder.txt\n"
                                     "i=0\n"
                                     "while [ ! -e /tmp/.X$n-lock ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i + 1)); done\n"
                                     "echo :$n > held.txt\n"
                                     "exec "
                                  << testing_support::OnVirtualDisplay("640x480x24")
                                  << " sh -c 'echo $DISPLAY > display.txt'\n";
  const auto [code, err] = Shell("sh hold.sh; s=$?; kill $(cat holder.txt); exit $s");
  ASSERT_EQ(code, 0) << err;
  EXPECT_FALSE(Read("held.txt").empty());
  EXPECT_FALSE(Read("display.txt").empty()) << err;
  EXPECT_NE(Read("display.txt"), Read("held.txt"));
}

// Started at the same moment, every run gets a display of its own and passes.
TEST_F(OnVirtualDisplay, RunsStartedSideBySideEachGetTheirOwnDisplay) {
  constexpr int kRuns = 16;
  const auto [code, err] = Shell("for i in $(seq " + std::to_string(kRuns) + "); do (" +
                                 testing_support::OnVirtualDisplay("640x480x24") +
                                 " sh -c \"echo \\$DISPLAY > display$i.txt\"; echo $? > status$i.txt) & done; wait");
  ASSERT_EQ(code, 0) << err;
  EXPECT_EQ(err, "");
  std::set<std::string> displays;
  for (int i = 1; i <= kRuns; ++i) {
    const std::string n = std::to_string(i);
    EXPECT_EQ(Read("status" + n + ".txt"), "0\n") << "run " << n;
    const std::string display = Read("display" + n + ".txt");
    EXPECT_FALSE(display.empty()) << "run " << n;
    EXPECT_TRUE(displays.insert(display).second) << "run " << n << " shares " << display;
  }
}

}  // namespace
