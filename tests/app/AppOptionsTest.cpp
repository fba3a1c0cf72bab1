/*
 * Hands lists of words to ParseAppOptions and checks which of two results comes back: filled
 * options, or empty options with an error text. No program is started and no state passes between
 * tests. Tests of accepted lines often parse a second, barer line to pin the defaults. Tests of
 * refused lines mostly ask just for some message, while the later ones pin the exact wording, so
 * rewording an error in the parser means changing them too.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace {

TEST(AppOptions, ReadsHeadlessFramesAndRate) {
  const auto r = ParseAppOptions({"--headless", "--frames", "600", "--frame-rate", "30"});
  // An ASSERT, since the lines below dereference options, which is empty after a refusal.
  ASSERT_TRUE(r.options);
  EXPECT_TRUE(r.options->headless);
  EXPECT_EQ(r.options->frames, 600);
  EXPECT_FLOAT_EQ(r.options->frameRate, 30.0f);
}

TEST(AppOptions, DefaultsRunForeverAtSixtyHertz) {
  const auto r = ParseAppOptions({"--headless"});
  ASSERT_TRUE(r.options);
  // -1 stands for no limit. It comes from leaving the option out: typed as a value, "--frames -1"
  // is refused.
  EXPECT_EQ(r.options->frames, -1);
  EXPECT_FLOAT_EQ(r.options->frameRate, 60.0f);
  EXPECT_FALSE(r.options->fixedClock);
}

// A window on the fixed clock, at the rate given or the default one.
TEST(AppOptions, ReadsTheWindowsFixedClock) {
  const auto r = ParseAppOptions({"--fixed-clock", "--frame-rate", "30", "--screenshot-at", "2", "a.png"});
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_FALSE(r.options->headless);
  EXPECT_TRUE(r.options->fixedClock);
  EXPECT_FLOAT_EQ(r.options->frameRate, 30.0f);
  const auto d = ParseAppOptions({"--fixed-clock"});
  ASSERT_TRUE(d.options) << d.error;
  EXPECT_FLOAT_EQ(d.options->frameRate, 60.0f);
  // The flag itself is good, but "yes" is left over as a word that belongs to no option, and that
  // refuses the whole line.
  EXPECT_FALSE(ParseAppOptions({"--fixed-clock", "yes"}).options) << "a flag takes no value";
}

// Covers an unknown option, a value left out, and numbers out of range or unreadable. "nan" has
// its own case because float parsing accepts it and every ordering comparison with it is false, so
// a bare "rate <= 0" test would let it through.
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
  // One check for four defaults: it fails if any of the three values is present or the trace flag
  // is on.
  EXPECT_FALSE(d.options->contentDir || d.options->scene || d.options->dataDir || d.options->trace);
}

// An empty word counts as a missing value, as when a shell passes a quoted variable that is not
// set.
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

// "800x600" splits at the x into width and height; without the option the screen is 1280x720.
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

// Both sides must be present and above zero. "0x600" is a width of 0 and a height of 600, not a
// hexadecimal number, and "800x-6" fails on its height alone.
TEST(AppOptions, RejectsBadScreenSizesAndAnEmptyScript) {
  const std::vector<std::vector<std::string>> cases = {
      {"--screen", "800"}, {"--screen", "0x600"}, {"--screen", "800x"}, {"--screen", "x600"},
      {"--screen", "800x-6"}, {"--screen", "wide"}, {"--script"}, {"--script", ""},
  };
  for (const auto& args : cases) {
    const auto r = ParseAppOptions(args);
    // The bare "--script" case has no second word, so the message looks at the length before it
    // reads args[1].
    EXPECT_FALSE(r.options) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    EXPECT_FALSE(r.error.empty());
  }
}

// Each --screenshot-at adds an entry, kept in the order given, and its time may have a fraction.
// "a b.png" stays one file name because the words arrive already split.
TEST(AppOptions, ReadsWindowFullscreenAndRepeatedScreenshots) {
  const auto r = ParseAppOptions(
      {"--window", "1024x600", "--fullscreen", "--screenshot-at", "1", "a b.png", "--screenshot-at", "6.5", "b.png"});
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_FALSE(r.options->headless);
  EXPECT_EQ(r.options->windowWidth, 1024);
  EXPECT_EQ(r.options->windowHeight, 600);
  EXPECT_TRUE(r.options->fullscreen);
  ASSERT_EQ(r.options->screenshots.size(), 2u);
  EXPECT_FLOAT_EQ(r.options->screenshots[0].seconds, 1.0f);
  EXPECT_EQ(r.options->screenshots[0].file, "a b.png");
  EXPECT_FLOAT_EQ(r.options->screenshots[1].seconds, 6.5f);
  EXPECT_EQ(r.options->screenshots[1].file, "b.png");
  // An empty command line is valid and means a window of the default size with no screenshots.
  const auto d = ParseAppOptions({});
  ASSERT_TRUE(d.options);
  EXPECT_EQ(d.options->windowWidth, 1280);
  EXPECT_EQ(d.options->windowHeight, 720);
  EXPECT_FALSE(d.options->fullscreen);
  EXPECT_TRUE(d.options->screenshots.empty());
}

// A screenshot needs both a time and a file: the cases leave out one or both, give a time that is
// no number or is negative, and give an empty file name.
TEST(AppOptions, RejectsBadWindowSizesAndScreenshots) {
  const std::vector<std::vector<std::string>> cases = {
      {"--window", "big"}, {"--window", "0x10"}, {"--screenshot-at", "1"}, {"--screenshot-at"},
      {"--screenshot-at", "soon", "a.png"}, {"--screenshot-at", "-1", "a.png"}, {"--screenshot-at", "1", ""},
  };
  for (const auto& args : cases) {
    const auto r = ParseAppOptions(args);
    EXPECT_FALSE(r.options) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    EXPECT_FALSE(r.error.empty());
  }
}

}  // namespace

namespace {

// A word that looks like an option is not swallowed as a value. Otherwise "--screenshot-at 1
// --frames 5" would take "--frames" as the file and leave 5 over. The word need not be a known
// option, as "--no-such-option" shows, and one dash is enough, as in "-h".
TEST(AppOptions, AValueLeftOutBeforeTheNextOptionIsNamedAsMissing) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  const Case cases[] = {
      {{"--screenshot-at", "1", "--frames", "5"}, "--screenshot-at needs 2 values (SECONDS FILE), but '--frames' is an option"},
      {{"--frames", "--headless"}, "--frames needs a value (N), but '--headless' is an option"},
      {{"--script", "--trace"}, "--script needs a value (FILE), but '--trace' is an option"},
      {{"--data-dir", "--no-such-option"}, "--data-dir needs a value (DIR), but '--no-such-option' is an option"},
      {{"--scene", "-h"}, "--scene needs a value (NAME|INDEX), but '-h' is an option"},
      {{"--screenshot-at", "1"}, "--screenshot-at needs 2 values (SECONDS FILE)"},
      {{"--frames"}, "--frames needs a value (N)"},
  };
  for (const Case& c : cases) {
    const auto r = ParseAppOptions(c.args);
    EXPECT_FALSE(r.options) << c.error;
    EXPECT_EQ(r.error, c.error);
  }
  // Values that only look like options are taken: a negative number, a file under "./".
  const auto ok = ParseAppOptions({"--screenshot-at", "1", "./--frames", "--frames", "5"});
  ASSERT_TRUE(ok.options) << ok.error;
  EXPECT_EQ(ok.options->screenshots.at(0).file, "./--frames");
  // The message is the number check's and not the missing-value one, which shows that "-1" got
  // through as a value before its range was refused.
  EXPECT_EQ(ParseAppOptions({"--frames", "-1"}).error, "--frames takes a whole number of frames, not '-1'");
}

// The limit holds for each side, not for the area: 16385x720 is under 12 million pixels, far below
// the 268 million of 16384x16384, and is still refused. 2147483647 is the largest 32-bit int, so
// multiplying two such sides in that type would overflow.
TEST(AppOptions, ScreenSizesBeyondTheLargestFrameAreRefused) {
  for (const char* size : {"99999x99999", "2147483647x2147483647", "16385x720", "1280x16385"}) {
    const auto r = ParseAppOptions({"--headless", "--screen", size});
    EXPECT_FALSE(r.options) << size;
    EXPECT_EQ(r.error, std::string("--screen takes at most 16384x16384 pixels, the largest frame a screen or screenshot "
                                   "can have, not '") + size + "'");
  }
  // The limit itself is accepted; one pixel more on either side is not.
  const auto largest = ParseAppOptions({"--headless", "--screen", "16384x16384"});
  ASSERT_TRUE(largest.options) << largest.error;
  EXPECT_EQ(largest.options->screenWidth, 16384);
}

// An escape byte printed raw would act on the terminal (ESC [2J clears the screen), so it is shown
// as the four characters \x1b. A long word is cut to its first 60 bytes, and the count after it is
// the full length, here 500.
TEST(AppOptions, EchoedWordsAreCutAndEscaped) {
  EXPECT_EQ(ParseAppOptions({"--bo\x1b[2Jgus"}).error, "unknown option '--bo\\x1b[2Jgus'");
  const std::string longWord(500, 'w');
  EXPECT_EQ(ParseAppOptions({"--frames", longWord}).error,
            "--frames takes a whole number of frames, not '" + std::string(60, 'w') + "... (500 bytes)'");
}

}  // namespace
