// The container showcase (the book, the tabs, the arc view, the grid and the scroll list on one
// canvas; the last scene of the build list) run by the executable: headless it loads and plays
// its script without an error; in a window under Xvfb its screenshots show the page curl while a
// page turns, the next spread once it has turned, and the second tab once it is tapped.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/VirtualDisplay.h"
#include "tests/app/VorlatRun.h"

namespace {

// A drag of the book's lower right corner to the left page, held, released (the page turns),
// then a tap on the second tab.
constexpr const char* kScript =
    "1.5 press 570 280\n"
    "1.55 move 550 280\n"
    "1.6 move 240 300\n"
    "3 release\n"
    "3.5 tap 980 610\n"
    "5 quit\n";

struct Rgb {
  int r = 0, g = 0, b = 0;
};

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
  // (x, y) in pixels from the top left.
  Rgb At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
};

Picture ReadPicture(const std::filesystem::path& file) {
  Picture p;
  int channels = 0;
  unsigned char* data = stbi_load(file.string().c_str(), &p.width, &p.height, &channels, 3);
  if (data == nullptr) return p;
  p.rgb.assign(data, data + static_cast<std::size_t>(p.width) * p.height * 3);
  stbi_image_free(data);
  return p;
}

// The page and tab colours of the scene; a shaded flap reads as its own colour.
std::string ColourName(const Rgb& c) {
  struct Named {
    const char* name;
    Rgb rgb;
  };
  static const std::array<Named, 5> palette{{{"red", {220, 40, 40}},
                                             {"blue", {40, 40, 220}},
                                             {"green", {40, 200, 40}},
                                             {"yellow", {230, 200, 40}},
                                             {"grey", {90, 90, 90}}}};
  const char* best = "?";
  int bestDistance = 1 << 30;
  for (const Named& n : palette) {
    for (const float shade : {1.0f, 0.8f}) {
      const int dr = c.r - static_cast<int>(n.rgb.r * shade);
      const int dg = c.g - static_cast<int>(n.rgb.g * shade);
      const int db = c.b - static_cast<int>(n.rgb.b * shade);
      const int d = dr * dr + dg * dg + db * db;
      if (d < bestDistance) {
        bestDistance = d;
        best = n.name;
      }
    }
  }
  return bestDistance < 60 * 60 ? best : "?";
}

// Pixels that differ between two pictures inside [x0, x1) x [y0, y1).
int Differences(const Picture& a, const Picture& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Rgb p = a.At(x, y);
      const Rgb q = b.At(x, y);
      n += (p.r != q.r || p.g != q.g || p.b != q.b) ? 1 : 0;
    }
  }
  return n;
}

class ContainerShowcaseTest : public ::testing::Test {
 protected:
  ContainerShowcaseTest() { std::ofstream(dir / "turn.script") << kScript; }
  // Exit code and standard error of `prefix vorlat --content <the shipped content> ... args`.
  std::pair<int, std::string> Run(const std::string& prefix, const std::string& args) {
    const std::filesystem::path content = std::filesystem::path(VORLAT_SOURCE_DIR) / "content";
    // The system GL and D-Bus libraries keep allocations to process exit.
    return testing_support::RunShell("cd '" + dir.string() + "' && LSAN_OPTIONS=detect_leaks=0 " + prefix + " '" +
                                         VORLAT_EXE + "' --content '" + content.string() + "' --data-dir '" +
                                         (dir / "data").string() +
                                         "' --scene ContainerShowcase --trace --script turn.script " + args,
                                     dir / "stderr.txt");
  }
  testing_support::ScratchDirectory scratch{"vorlat-containers-"};
  const std::filesystem::path& dir = scratch.Path();
};

TEST_F(ContainerShowcaseTest, HeadlessTheSceneLoadsAndPlaysItsScriptCleanly) {
  const auto [code, err] = Run("", "--headless");
  ASSERT_EQ(code, 0) << err;
  EXPECT_NE(err.find("scene ContainerShowcase 17"), std::string::npos) << err;
  EXPECT_EQ(err.find("ERROR"), std::string::npos) << err;
  EXPECT_EQ(err.find("WARNING"), std::string::npos) << err;
}

TEST_F(ContainerShowcaseTest, UnderXvfbTheScreenshotsShowThePageTurningAndTheTabChange) {
  if (!testing_support::HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
  const auto [code, err] =
      Run(testing_support::OnVirtualDisplay(),
          "--fixed-clock --screenshot-at 1 rest.png --screenshot-at 2.5 turning.png --screenshot-at 4.5 tabs.png");
  ASSERT_EQ(code, 0) << err;
  EXPECT_EQ(err.find("ERROR"), std::string::npos) << err;
  const Picture rest = ReadPicture(dir / "rest.png");
  const Picture turning = ReadPicture(dir / "turning.png");
  const Picture tabs = ReadPicture(dir / "tabs.png");
  for (const Picture* p : {&rest, &turning, &tabs}) {
    ASSERT_EQ(p->width, 1280) << err;
    ASSERT_EQ(p->height, 720);
  }
  // Two points of the book (pixels from the top left): on the right page, beyond the fold of
  // the held corner; on the left page, under the lifted flap.
  const int rightPage[2] = {540, 300};
  const int leftPage[2] = {320, 300};
  const int tabA[2] = {830, 110};
  const int tabB[2] = {980, 110};
  struct Expected {
    const char* picture;
    const Picture* p;
    const char* right;
    const char* left;
    const char* a;
    const char* b;
  };
  const Expected expected[] = {
      // Spread 0 (pages red and blue), tab A on.
      {"rest", &rest, "blue", "red", "red", "grey"},
      // The curl: page 3 (yellow) shows beyond the fold, the back of the sheet (page 2, green)
      // over the left page.
      {"turning", &turning, "yellow", "green", "red", "grey"},
      // Spread 1 (green and yellow), tab B on.
      {"tabs", &tabs, "yellow", "green", "grey", "green"},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.picture);
    EXPECT_EQ(ColourName(e.p->At(rightPage[0], rightPage[1])), e.right);
    EXPECT_EQ(ColourName(e.p->At(leftPage[0], leftPage[1])), e.left);
    EXPECT_EQ(ColourName(e.p->At(tabA[0], tabA[1])), e.a);
    EXPECT_EQ(ColourName(e.p->At(tabB[0], tabB[1])), e.b);
  }
  // The turn changes only the book's half of the screen; the tap changes the tab strip there.
  EXPECT_GT(Differences(rest, turning, 0, 0, 640, 720), 50000);
  EXPECT_EQ(Differences(rest, turning, 700, 0, 1280, 720), 0);
  EXPECT_GT(Differences(turning, tabs, 700, 70, 1280, 150), 5000);
  EXPECT_EQ(Differences(turning, tabs, 700, 150, 1280, 720), 0);
}

}  // namespace
