#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace {

TEST(AppOptions, ReadsHeadlessFramesAndRate) {
  const auto r = ParseAppOptions({"--headless", "--frames", "600", "--frame-rate", "30"});
  ASSERT_TRUE(r.options);
  EXPECT_TRUE(r.options->headless);
  EXPECT_EQ(r.options->frames, 600);
  EXPECT_FLOAT_EQ(r.options->frameRate, 30.0f);
}

TEST(AppOptions, DefaultsRunForeverAtSixtyHertz) {
  const auto r = ParseAppOptions({"--headless"});
  ASSERT_TRUE(r.options);
  EXPECT_EQ(r.options->frames, -1);
  EXPECT_FLOAT_EQ(r.options->frameRate, 60.0f);
}

TEST(AppOptions, RejectsBadCommandLines) {
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"}, {"--frames"}, {"--frames", "-1"}, {"--frames", "ten"}, {"--frame-rate", "0"}, {"--frame-rate", "nan"},
  };
  for (const auto& args : cases) {
    const auto r = ParseAppOptions(args);
    EXPECT_FALSE(r.options) << args[0];
    EXPECT_FALSE(r.error.empty()) << args[0];
  }
}

}  // namespace

namespace {

TEST(AppOptions, ReadsContentSceneDataDirAndTrace) {
  const auto r = ParseAppOptions({"--headless", "--content", "/c", "--scene", "MainMenu", "--data-dir", "/d", "--trace"});
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_EQ(r.options->contentDir, "/c");
  EXPECT_EQ(r.options->scene, "MainMenu");
  EXPECT_EQ(r.options->dataDir, "/d");
  EXPECT_TRUE(r.options->trace);

  const auto d = ParseAppOptions({"--headless"});
  ASSERT_TRUE(d.options);
  EXPECT_FALSE(d.options->contentDir || d.options->scene || d.options->dataDir || d.options->trace);
}

TEST(AppOptions, PathOptionsNeedAValue) {
  const std::vector<std::vector<std::string>> cases = {
      {"--content"}, {"--scene"}, {"--data-dir"}, {"--content", ""}, {"--scene", ""}, {"--data-dir", ""},
  };
  for (const auto& args : cases) {
    const auto r = ParseAppOptions(args);
    EXPECT_FALSE(r.options) << args[0];
    EXPECT_FALSE(r.error.empty()) << args[0];
  }
}

}  // namespace

namespace {

TEST(AppOptions, ReadsScriptAndScreenSize) {
  const auto r = ParseAppOptions({"--headless", "--script", "input.script", "--screen", "800x600"});
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_EQ(r.options->scriptFile, "input.script");
  EXPECT_EQ(r.options->screenWidth, 800);
  EXPECT_EQ(r.options->screenHeight, 600);
  const auto d = ParseAppOptions({"--headless"});
  ASSERT_TRUE(d.options);
  EXPECT_FALSE(d.options->scriptFile);
  EXPECT_EQ(d.options->screenWidth, 1280);
  EXPECT_EQ(d.options->screenHeight, 720);
}

TEST(AppOptions, RejectsBadScreenSizesAndAnEmptyScript) {
  const std::vector<std::vector<std::string>> cases = {
      {"--screen", "800"}, {"--screen", "0x600"}, {"--screen", "800x"}, {"--screen", "x600"},
      {"--screen", "800x-6"}, {"--screen", "wide"}, {"--script"}, {"--script", ""},
  };
  for (const auto& args : cases) {
    const auto r = ParseAppOptions(args);
    EXPECT_FALSE(r.options) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    EXPECT_FALSE(r.error.empty());
  }
}

}  // namespace
