// The combat display as a player's run sees it: the executable on the shipped content with the
// scripted input of tests/fixtures/in_stage_home.script (into stage 1, its opening skipped and its
// guide closed, the task list opened and closed, then Home), headless by its trace and saved
// record, and in a window under Xvfb by a screenshot of the task list over the combat display.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/VirtualDisplay.h"
#include "tests/app/VorlatRun.h"

namespace {

struct Rgb {
  int r = 0, g = 0, b = 0;
};

class InStageRun : public ::testing::Test {
 protected:
  std::pair<int, std::string> Run(const std::string& prefix, const std::string& args) {
    const std::filesystem::path source(VORLAT_SOURCE_DIR);
    return testing_support::RunShell("cd '" + dir.string() + "' && LSAN_OPTIONS=detect_leaks=0 " + prefix + " '" +
                                         VORLAT_EXE + "' --content '" + (source / "content").string() +
                                         "' --data-dir '" + (dir / "data").string() + "' --trace --script '" +
                                         (source / "tests/fixtures/in_stage_home.script").string() + "' " + args,
                                     dir / "stderr.txt");
  }
  std::string Saved() const { return scratch.Read("data/prefs.json"); }
  testing_support::ScratchDirectory scratch{"vorlat-in-stage-"};
  const std::filesystem::path& dir = scratch.Path();
};

TEST_F(InStageRun, HomeLeavesTheStageForTheSelectionWithNothingPassed) {
  const auto [code, err] = Run("", "--headless");
  ASSERT_EQ(code, 0) << err;
  // The messages alone: the INFO lines (the stage's words, its navigation mesh's build time) vary.
  std::istringstream in(err);
  std::string messages;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("INFO ", 0) != 0) messages += line + "\n";
  }
  EXPECT_EQ(messages,
            "scene Startup 0\nmsg SPLASH_COMPLETED\nscene MainMenu 14\nmsg ENTER_SELECT_STAGE\nscene SelectStage 15\n"
            "msg ENTER_STAGE\nscene Stage1 1\nmsg QUERY_MOBILE_BUTTONS_GROUP\nmsg QUERY_CRAFT\nmsg BEGIN_CG\nmsg SKIP_CG\n"
            "msg DISPLAY_STAGE_NAME\nmsg SPEAK_WORDS HENRY\nmsg SPEAK_WORDS PLAYER\nmsg SPEAK_WORDS HENRY\nmsg END_CG\n"
            "msg OPEN_GUIDE GUIDE_SHOOT\nmsg FINISH_GUIDE GUIDE_SHOOT\nmsg QUERY_TASK\n"
            "msg ENTER_SELECT_STAGE\nscene SelectStage 15\nquit\n");
  EXPECT_NE(Saved().find(R"({\"stageIdx\":1,\"stageIdxReachable\":1,)"), std::string::npos) << Saved();
}

TEST_F(InStageRun, UnderXvfbTheTaskListShowsOverTheCombatDisplay) {
  if (!testing_support::HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
  const auto [code, err] = Run(testing_support::OnVirtualDisplay(), "--fixed-clock --screenshot-at 13.5 tasks.png");
  ASSERT_EQ(code, 0) << err;
  EXPECT_EQ(err.find("ERROR"), std::string::npos) << err;
  int w = 0, h = 0, channels = 0;
  unsigned char* data = stbi_load((dir / "tasks.png").string().c_str(), &w, &h, &channels, 3);
  ASSERT_NE(data, nullptr) << err;
  auto at = [&](int x, int y) {
    const unsigned char* p = data + (static_cast<std::size_t>(y) * w + x) * 3;
    return Rgb{p[0], p[1], p[2]};
  };
  auto dark = [](Rgb c) { return c.r < 50 && c.g < 50 && c.b < 70; };
  ASSERT_EQ(w, 1280);
  // The buttons (dark, beside their words): Tasks and Home at the top corners, Aim at the lower
  // right; no Dodge without a cover. The list's box in the middle, stage 1's one task's empty tick
  // box in it.
  EXPECT_TRUE(dark(at(30, 80))) << "Tasks";
  EXPECT_TRUE(dark(at(1250, 80))) << "Home";
  EXPECT_TRUE(dark(at(1090, 580))) << "Aim";
  // The stage shows through where Dodge would be: not the colour of the Aim button's face.
  const auto near = [](Rgb a, Rgb b) { return std::abs(a.r - b.r) < 6 && std::abs(a.g - b.g) < 6 && std::abs(a.b - b.b) < 6; };
  EXPECT_FALSE(near(at(930, 580), at(1090, 580))) << "no Dodge";
  EXPECT_TRUE(dark(at(360, 500))) << "task list";
  const Rgb box = at(385, 215);
  EXPECT_GT(box.r, 200) << "tick box";
  EXPECT_GT(box.g, 200) << "tick box";
  EXPECT_TRUE(dark(at(385, 277))) << "no second row";
  stbi_image_free(data);
}

}  // namespace
