// The executable's pictures: headless screenshots are the clear-colour frame; under Xvfb a
// scripted run through a test scene (a camera and a cube) under a canvas (a panel, a masked
// child, an image and text) writes 1280x720 screenshots with more than one colour, and the
// shipped widget showcase shows each of its widgets; without a display the run says how to get
// one.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "tests/VirtualDisplay.h"
#include "tests/app/VorlatRun.h"

namespace {

struct Picture {
  int width = 0;
  int height = 0;
  std::size_t colours = 0;  // distinct RGB values, counted up to a few
  std::vector<unsigned char> rgb;

  bool SameAt(const Picture& other, int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return rgb[i] == other.rgb[i] && rgb[i + 1] == other.rgb[i + 1] && rgb[i + 2] == other.rgb[i + 2];
  }
};

Picture ReadPicture(const std::filesystem::path& file) {
  Picture p;
  int channels = 0;
  unsigned char* data = stbi_load(file.string().c_str(), &p.width, &p.height, &channels, 3);
  if (data == nullptr) return p;
  std::set<unsigned> seen;
  const std::size_t n = static_cast<std::size_t>(p.width) * p.height;
  for (std::size_t i = 0; i < n && seen.size() < 8; ++i) {
    seen.insert((unsigned{data[3 * i]} << 16) | (unsigned{data[3 * i + 1]} << 8) | data[3 * i + 2]);
  }
  p.rgb.assign(data, data + 3 * n);
  stbi_image_free(data);
  p.colours = seen.size();
  return p;
}

// A content root with one scene and one animator controller beside the shipped humanoid rig and
// its clips.
std::filesystem::path RigContent(const std::filesystem::path& dir, const std::string& scene,
                                 const std::string& controllerName, const std::string& controller) {
  const std::filesystem::path source = std::filesystem::path(VORLAT_SOURCE_DIR) / "content";
  const std::filesystem::path content = dir / "rig-content";
  std::filesystem::create_directories(content / "scenes");
  std::filesystem::create_directories(content / "templates");
  std::filesystem::create_directories(content / "resources" / "Animators");
  std::filesystem::create_directories(content / "resources" / "Clips");
  std::filesystem::copy_file(source / "templates" / "HumanoidRig.json", content / "templates" / "HumanoidRig.json");
  std::filesystem::copy(source / "resources" / "Clips" / "Humanoid", content / "resources" / "Clips" / "Humanoid");
  std::ofstream(content / "build.json") << R"({"scenes": ["Rig"]})";
  std::ofstream(content / "scenes" / "Rig.json") << scene;
  std::ofstream(content / "resources" / "Animators" / (controllerName + ".json")) << controller;
  return content;
}

// A rig instance at (x, z), playing the controller "Animators/<controller>".
std::string RigAt(float x, float z, const std::string& controller) {
  std::ostringstream s;
  s << R"({"template": "HumanoidRig", "transform": {"position": {"x": )" << x << R"(, "y": 0, "z": )" << z
    << R"(}}, "overrides": [{"path": "", "component": "Animator", "fields": {"controllerPath": "Animators/)"
    << controller << R"("}}]})";
  return s.str();
}

std::string RigScene(const std::string& camera, const std::vector<std::string>& rigs) {
  std::string s = R"({"objects": [
 {"name": "Main Camera", "tag": "MainCamera", "transform": )" + camera + R"(, "components": [{"type": "Camera",
   "fields": {"clearColor": {"r": 0.55, "g": 0.7, "b": 0.85, "a": 1}}}]},
 {"name": "Ground", "transform": {"scale": {"x": 3, "y": 1, "z": 3}}, "components": [{"type": "MeshFilter", "fields": {"mesh": "Plane"}},
   {"type": "MeshRenderer", "fields": {"materials": [{"color": {"r": 0.45, "g": 0.5, "b": 0.4, "a": 1}}]}}]})";
  for (const std::string& r : rigs) s += ",\n " + r;
  return s + "]}";
}

// The upper body's bones, for the layers that aim and shoot over the legs.
constexpr const char* kUpperBody = R"(["Spine", "Chest", "Neck", "Head", "LeftUpperArm", "LeftLowerArm", "LeftHand",
  "RightUpperArm", "RightLowerArm", "RightHand"])";

// Pixels of an RGB picture `width` pixels wide, in the box from (x0, y0) to (x1, y1) counted from
// the top left, for which test(r, g, b) holds.
template <class Test>
int CountPixels(const unsigned char* rgb, int width, int x0, int y0, int x1, int y1, Test test) {
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const unsigned char* p = rgb + (static_cast<std::size_t>(y) * width + x) * 3;
      n += test(p[0], p[1], p[2]) ? 1 : 0;
    }
  }
  return n;
}

class WindowRunTest : public ::testing::Test {
 protected:
  WindowRunTest() {
    const std::filesystem::path content = dir / "content";
    std::filesystem::create_directories(content / "scenes");
    std::ofstream(content / "build.json") << R"({"scenes": ["Menu"]})";
    std::ofstream(content / "scenes" / "Menu.json") << R"({"objects": [
 {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": {"x": 0, "y": 1, "z": -6}}, "components": [{"type": "Camera"}]},
 {"name": "Cube", "transform": {"position": {"x": 0, "y": 1, "z": 0}, "rotation": {"x": 20, "y": 30, "z": 0}},
  "components": [{"type": "MeshFilter", "fields": {"mesh": "Cube"}}, {"type": "MeshRenderer"}]},
 {"name": "Canvas", "components": [{"type": "Canvas"}],
 "children": [
  {"name": "Panel", "components": [
     {"type": "RectTransform", "fields": {"anchorMin": {"x": 0.1, "y": 0.1}, "anchorMax": {"x": 0.9, "y": 0.9}}},
     {"type": "Image", "fields": {"color": "#3366CCFF"}}, {"type": "Mask"}],
   "children": [{"name": "Clipped", "components": [
     {"type": "RectTransform", "fields": {"anchorMin": {"x": -0.2, "y": -0.2}, "anchorMax": {"x": 0.3, "y": 0.3}}},
     {"type": "Image", "fields": {"color": "#EE8822FF"}}]}]},
  {"name": "Picture", "components": [
     {"type": "RectTransform", "fields": {"anchorMin": {"x": 0.6, "y": 0.2}, "anchorMax": {"x": 0.8, "y": 0.5}}},
     {"type": "Image", "fields": {"color": "#28A03CFF"}}]},
  {"name": "Title", "components": [
     {"type": "RectTransform", "fields": {"anchorMin": {"x": 0.2, "y": 0.6}, "anchorMax": {"x": 0.8, "y": 0.8}}},
     {"type": "Text", "fields": {"text": "Vorlat", "fontSize": 64}}]}
 ]}]})";
    std::ofstream(dir / "input.script") << "0.5 move 640 360\n3 click Canvas/Picture\n6.5 quit\n";
  }
  // Exit code and standard error of `prefix vorlat --content ... args`.
  std::pair<int, std::string> Run(const std::string& prefix, const std::string& args,
                                  const std::filesystem::path& contentDir = {}) {
    const std::filesystem::path content = contentDir.empty() ? dir / "content" : contentDir;
    // The system GL and D-Bus libraries keep allocations to process exit.
    return testing_support::RunShell("cd '" + dir.string() + "' && LSAN_OPTIONS=detect_leaks=0 " + prefix + " '" +
                                         VORLAT_EXE + "' --content '" + content.string() + "' --data-dir '" +
                                         (dir / "data").string() + "' " + args,
                                     dir / "stderr.txt");
  }
  testing_support::ScratchDirectory scratch{"vorlat-window-"};
  const std::filesystem::path& dir = scratch.Path();
};

TEST_F(WindowRunTest, UnderXvfbScreenshotsShowTheCanvas) {
  if (!testing_support::HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
  const auto [code, err] = Run(testing_support::OnVirtualDisplay(),
                               "--trace --script input.script --screenshot-at 1 a.png --screenshot-at 6 b.png");
  ASSERT_EQ(code, 0) << err;
  EXPECT_EQ(err.find("ERROR"), std::string::npos) << err;
  for (const char* name : {"a.png", "b.png"}) {
    const Picture p = ReadPicture(dir / name);
    EXPECT_EQ(p.width, 1280) << name << "\n" << err;
    EXPECT_EQ(p.height, 720) << name;
    EXPECT_GT(p.colours, 3u) << name << " is (nearly) one colour";
  }
  // The run reports its frame time for the README.
  EXPECT_NE(err.find("frame time mean"), std::string::npos) << err;
  std::cout << err.substr(err.find("frames ")) << std::flush;
  // Xvfb has no vsync: the loop holds itself to the display's rate (60 when it does not say).
  double rate = 0.0;
  int cap = 0;
  const std::size_t at = err.find("frame rate ");
  ASSERT_NE(at, std::string::npos) << err;
  ASSERT_EQ(std::sscanf(err.c_str() + at, "frame rate %lf a second, capped at %d", &rate, &cap), 2) << err;
  EXPECT_GT(cap, 0);
  EXPECT_GT(rate, 0.0);
  EXPECT_LE(rate, cap * 1.05) << err;
}

// The shipped start-up: the splash at 1 s, the main menu at 6 s.
TEST_F(WindowRunTest, UnderXvfbTheStartUpScreensAreShot) {
  if (!testing_support::HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
  const auto [code, err] = Run(testing_support::OnVirtualDisplay(),
                               "--fixed-clock --trace --script input.script --screenshot-at 1 a.png "
                               "--screenshot-at 6 b.png",
                               std::filesystem::path(VORLAT_SOURCE_DIR) / "content");
  ASSERT_EQ(code, 0) << err;
  const std::size_t menu = err.find("scene MainMenu");
  EXPECT_NE(menu, std::string::npos) << err;
  for (const char* name : {"a.png", "b.png"}) {
    const Picture p = ReadPicture(dir / name);
    EXPECT_EQ(p.width, 1280) << name << "\n" << err;
    EXPECT_EQ(p.height, 720) << name;
    EXPECT_GT(p.colours, 1u) << name << " is one colour";
  }
}

// The widget showcase scene: a radar chart, gradient and vertical text, bitmap numbers, billboards
// and a second camera's picture on the canvas, each seen where it stands.
TEST_F(WindowRunTest, UnderXvfbTheWidgetShowcaseShowsEveryWidget) {
  if (!testing_support::HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
  const auto [code, err] = Run(testing_support::OnVirtualDisplay(),
                               "--scene WidgetShowcase --frames 100 --screenshot-at 1 w.png",
                               std::filesystem::path(VORLAT_SOURCE_DIR) / "content");
  ASSERT_EQ(code, 0) << err;
  EXPECT_EQ(err.find("ERROR"), std::string::npos) << err;
  int width = 0;
  int height = 0;
  int channels = 0;
  unsigned char* data = stbi_load((dir / "w.png").string().c_str(), &width, &height, &channels, 3);
  ASSERT_NE(data, nullptr) << err;
  ASSERT_EQ(width, 1280);
  ASSERT_EQ(height, 720);
  // Pixels near `rgb` in the box from (x0, y0) to (x1, y1), counted from the top left.
  auto near = [&](int x0, int y0, int x1, int y1, std::array<int, 3> rgb, int tolerance) {
    return CountPixels(data, 1280, x0, y0, x1, y1, [&](int r, int g, int b) {
      return std::abs(r - rgb[0]) <= tolerance && std::abs(g - rgb[1]) <= tolerance && std::abs(b - rgb[2]) <= tolerance;
    });
  };
  EXPECT_GT(near(70, 70, 370, 380, {255, 235, 4}, 60), 300) << "the radar chart's spokes";
  EXPECT_GT(near(440, 30, 840, 130, {255, 140, 80}, 60), 500) << "the title's gradient";
  EXPECT_GT(near(448, 538, 712, 602, {255, 244, 214}, 30), 1000) << "the score's digits";
  EXPECT_GT(near(930, 445, 1230, 470, {20, 77, 71}, 12), 5000) << "the TV camera's sky in the TV";
  EXPECT_EQ(near(930, 445, 1230, 470, {28, 43, 64}, 12), 0) << "the main camera's sky in the TV";
  stbi_image_free(data);
}

// On the fixed clock a window run draws the same frames every time: the cutscene showcase, its
// crate sliding and its camera halfway through a blend at 3.5 s, is shot alike in two runs, to
// the pixel. At 10 frames a second of the fixed clock 40 frames reach 3.5 s; frames on the
// window's real time (a sixtieth of a second each) would end the run long before.
TEST_F(WindowRunTest, UnderXvfbTheFixedClockRepeatsItsScreenshotsExactly) {
  if (!testing_support::HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
  const std::filesystem::path shipped = std::filesystem::path(VORLAT_SOURCE_DIR) / "content";
  Picture shots[2];
  for (int i = 0; i < 2; ++i) {
    const std::string file = "blend" + std::to_string(i) + ".png";
    const auto [code, err] = Run(testing_support::OnVirtualDisplay(),
                                 "--scene CutsceneShowcase --fixed-clock --frame-rate 10 --frames 40 --screenshot-at 3.5 " + file,
                                 shipped);
    ASSERT_EQ(code, 0) << err;
    EXPECT_EQ(err.find("not taken"), std::string::npos) << err;
    shots[i] = ReadPicture(dir / file);
    ASSERT_EQ(shots[i].width, 1280) << err;
    EXPECT_GT(shots[i].colours, 3u) << file << " is (nearly) one colour";
  }
  EXPECT_TRUE(shots[0].rgb == shots[1].rgb) << "the two runs drew different frames at 3.5 s";
}

// The shipped cutscene showcase: at 1 s the wide shot from the front, the red crate on the left
// and the lamp still off; at 5 s, after the blend, the close shot from the side with the crate
// ahead in the middle and the lamp, switched on at 2 s, on the left.
TEST_F(WindowRunTest, UnderXvfbTheCutsceneShowcaseShowsItsTwoShots) {
  if (!testing_support::HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
  const auto [code, err] =
      Run(testing_support::OnVirtualDisplay(),
          "--scene CutsceneShowcase --fixed-clock --frames 400 --screenshot-at 1 wide.png --screenshot-at 5 close.png",
          std::filesystem::path(VORLAT_SOURCE_DIR) / "content");
  ASSERT_EQ(code, 0) << err;
  EXPECT_EQ(err.find("ERROR"), std::string::npos) << err;
  struct Shot {
    int width = 0;
    int height = 0;
    unsigned char* data = nullptr;
    // Pixels in the box from (x0, y0) to (x1, y1), counted from the top left, that are mostly
    // red (the crate) or yellow (the lamp) under the light.
    int Count(int x0, int y0, int x1, int y1, bool yellow) const {
      return CountPixels(data, width, x0, y0, x1, y1, [yellow](int r, int g, int b) {
        return yellow ? r > 90 && g > r * 3 / 5 && b < g / 2 : r > 60 && g < r / 2 && b < r / 2;
      });
    }
  };
  Shot shots[2];
  const char* names[2] = {"wide.png", "close.png"};
  for (int i = 0; i < 2; ++i) {
    int channels = 0;
    shots[i].data = stbi_load((dir / names[i]).string().c_str(), &shots[i].width, &shots[i].height, &channels, 3);
    ASSERT_NE(shots[i].data, nullptr) << names[i] << "\n" << err;
    ASSERT_EQ(shots[i].width, 1280);
    ASSERT_EQ(shots[i].height, 720);
  }
  const Shot& wide = shots[0];
  const Shot& close = shots[1];
  EXPECT_GT(wide.Count(0, 0, 560, 720, false), 800) << "the crate on the left of the wide shot";
  EXPECT_EQ(wide.Count(720, 0, 1280, 720, false), 0) << "nothing red on its right";
  EXPECT_EQ(wide.Count(0, 0, 1280, 720, true), 0) << "the lamp is off at 1 s";
  EXPECT_GT(close.Count(490, 210, 790, 510, false), 6000) << "the crate ahead in the close shot";
  EXPECT_GT(close.Count(0, 0, 420, 720, true), 2000) << "the lamp on the left of the close shot";
  for (Shot& s : shots) stbi_image_free(s.data);
}

TEST_F(WindowRunTest, HeadlessScreenshotsAreTheClearColourAndLateOnesAreReported) {
  const auto [code, err] =
      Run("", "--headless --frames 120 --screen 640x360 --screenshot-at 1 h.png --screenshot-at 5 late.png");
  EXPECT_EQ(code, 0) << err;
  const Picture p = ReadPicture(dir / "h.png");
  EXPECT_EQ(p.width, 640);
  EXPECT_EQ(p.height, 360);
  EXPECT_EQ(p.colours, 1u);
  EXPECT_FALSE(std::filesystem::exists(dir / "late.png"));
  EXPECT_NE(err.find("screenshot 'late.png' at 5"), std::string::npos) << err;
}

// The rig in idle, crouch, prone, aim and death, one after the other, 1.5 s each: every shot
// shows the body in another pose over the same background.
TEST_F(WindowRunTest, UnderXvfbTheRigShowsItsPoses) {
  if (!testing_support::HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
  const char* kPoses[] = {"Idle", "Crouch", "Prone", "Aim", "Death"};
  std::string states;
  for (int i = 0; i < 5; ++i) {
    states += std::string(i > 0 ? ", " : "") + R"({"name": ")" + kPoses[i] + R"(", "clip": ")" + kPoses[i] +
              R"(", "length": 1.5)" +
              (i < 4 ? std::string(R"(, "transitions": [{"to": ")") + kPoses[i + 1] +
                           R"(", "hasExitTime": true, "duration": 0.25}])"
                     : std::string()) +
              "}";
  }
  const std::string controller =
      R"({"name": "Poses", "clipFolder": "Clips/Humanoid", "layers": [{"name": "Base", "states": [)" + states + "]}]}";
  // In front of the rig (it faces +z), a little to its right and looking slightly down.
  const std::string camera =
      R"({"position": {"x": 1.6, "y": 1.5, "z": 3.2}, "rotation": {"x": 12, "y": 206.5, "z": 0}})";
  const std::filesystem::path content = RigContent(dir, RigScene(camera, {RigAt(0, 0, "Poses")}), "Poses", controller);
  // Each shot in the middle of its pose's time, the last once the body has fallen.
  const auto [code, err] = Run(testing_support::OnVirtualDisplay("640x360x24"),
                               "--fixed-clock --trace --window 640x360 --frames 520 --screenshot-at 0.9 p0.png "
                               "--screenshot-at 2.6 p1.png "
                               "--screenshot-at 4.1 p2.png --screenshot-at 5.6 p3.png --screenshot-at 8 p4.png",
                               content);
  ASSERT_EQ(code, 0) << err;
  EXPECT_EQ(err.find("ERROR"), std::string::npos) << err;
  std::vector<Picture> shots;
  for (int i = 0; i < 5; ++i) {
    shots.push_back(ReadPicture(dir / ("p" + std::to_string(i) + ".png")));
    ASSERT_EQ(shots.back().width, 640) << kPoses[i] << "\n" << err;
    ASSERT_EQ(shots.back().height, 360) << kPoses[i];
  }
  // Where no pose ever puts the body (the sky and the ground at the edges), all five agree.
  for (int i = 1; i < 5; ++i) {
    for (const auto& [x, y] : {std::pair{2, 2}, std::pair{637, 2}, std::pair{2, 357}, std::pair{637, 357}}) {
      EXPECT_TRUE(shots[i].SameAt(shots[0], x, y)) << kPoses[i] << " at " << x << "," << y;
    }
  }
  // Every two poses differ where the body is: in many pixels, all within the middle of the frame.
  for (int i = 0; i < 5; ++i) {
    for (int j = i + 1; j < 5; ++j) {
      int differ = 0;
      int outside = 0;
      for (int y = 0; y < 360; ++y) {
        for (int x = 0; x < 640; ++x) {
          if (shots[i].SameAt(shots[j], x, y)) continue;
          ++differ;
          outside += x < 160 || x >= 480 ? 1 : 0;
        }
      }
      EXPECT_GT(differ, 1500) << kPoses[i] << " and " << kPoses[j];
      EXPECT_EQ(outside, 0) << kPoses[i] << " and " << kPoses[j];
    }
  }
}

// Thirty rigs walking and running, aiming, shooting and reloading over the legs, every state
// cross-fading into the next: the frame time the run reports (for the README).
TEST_F(WindowRunTest, UnderXvfbThirtyPosedCharactersRun) {
  if (!testing_support::HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
  auto state = [](const char* name, const char* clip, bool loop, const char* next, float fade) {
    std::ostringstream s;
    s << R"({"name": ")" << name << R"(", "clip": ")" << clip << R"(", "loop": )" << (loop ? "true" : "false")
      << R"(, "transitions": [{"to": ")" << next << R"(", "hasExitTime": true, "exitTime": )" << (loop ? 2 : 1)
      << R"(, "duration": )" << fade << "}]}";
    return s.str();
  };
  const std::string controller =
      R"({"name": "Crowd", "clipFolder": "Clips/Humanoid", "layers": [{"name": "Base", "states": [)" +
      state("Idle", "Idle", true, "Walk", 0.3f) + "," + state("Walk", "Walk", true, "Run", 0.3f) + "," +
      state("Run", "Run", true, "Slow", 0.3f) + "," + state("Slow", "Walk", true, "Idle", 0.3f) +
      R"(]}, {"name": "Shoot", "defaultWeight": 1, "boneMask": )" + kUpperBody + R"(, "states": [)" +
      state("Aim", "Aim", true, "Shoot", 0.1f) + "," + state("Shoot", "Shoot", false, "Steady", 0.1f) + "," +
      state("Steady", "Aim", false, "Reload", 0.2f) + "," + state("Reload", "Reload", false, "Aim", 0.2f) + "]}]}";
  std::vector<std::string> rigs;
  for (int i = 0; i < 30; ++i) rigs.push_back(RigAt(1.5f * (static_cast<float>(i % 6) - 2.5f), 2.0f * static_cast<float>(i / 6), "Crowd"));
  // Facing the crowd (which faces +z) from behind its last row.
  const std::string camera = R"({"position": {"x": 0, "y": 4, "z": 14}, "rotation": {"x": 18, "y": 180, "z": 0}})";
  const std::filesystem::path content = RigContent(dir, RigScene(camera, rigs), "Crowd", controller);
  const auto [code, err] =
      Run(testing_support::OnVirtualDisplay(), "--trace --frames 120 --screenshot-at 1.5 crowd.png", content);
  ASSERT_EQ(code, 0) << err;
  EXPECT_EQ(err.find("ERROR"), std::string::npos) << err;
  EXPECT_GT(ReadPicture(dir / "crowd.png").colours, 4u);
  ASSERT_NE(err.find("frame time mean"), std::string::npos) << err;
  std::cout << err.substr(err.find("frames ")) << std::flush;
}

TEST_F(WindowRunTest, WithoutADisplayTheRunNamesHeadlessAndXvfb) {
  const auto [code, err] = Run("env -u DISPLAY -u WAYLAND_DISPLAY", "--frames 5");
  EXPECT_EQ(code, 1);
  EXPECT_NE(err.find("--headless"), std::string::npos) << err;
  EXPECT_NE(err.find("xvfb-run"), std::string::npos) << err;
  EXPECT_NE(err.find("vorlat: no window"), std::string::npos) << err;
}

// A half-transparent sheet before a red wall: the screenshot's centre pixel shows both.
TEST_F(WindowRunTest, UnderXvfbAHalfTransparentSheetShowsTheWallBehindIt) {
  if (!testing_support::HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
  const std::filesystem::path content = dir / "see-through";
  std::filesystem::create_directories(content / "scenes");
  std::ofstream(content / "build.json") << R"({"scenes": ["Glass"]})";
  std::ofstream(content / "scenes" / "Glass.json") << R"({"objects": [
 {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": {"x": 0, "y": 0, "z": -6}},
  "components": [{"type": "Camera", "fields": {"clearColor": {"r": 0, "g": 0, "b": 0, "a": 1}}}]},
 {"name": "Wall", "transform": {"position": {"x": 0, "y": 0, "z": 10}, "scale": {"x": 40, "y": 40, "z": 1}},
  "components": [{"type": "MeshFilter", "fields": {"mesh": "Quad"}},
   {"type": "MeshRenderer", "fields": {"materials": [{"shader": "Unlit", "color": {"r": 1, "g": 0, "b": 0, "a": 1}}]}}]},
 {"name": "Sheet", "transform": {"scale": {"x": 2, "y": 2, "z": 1}},
  "components": [{"type": "MeshFilter", "fields": {"mesh": "Quad"}},
   {"type": "MeshRenderer", "fields": {"materials": [{"shader": "Transparent", "twoSided": true,
     "color": {"r": 0, "g": 0, "b": 1, "a": 0.5}}]}}]}]})";
  const auto [code, err] = Run(testing_support::OnVirtualDisplay(), "--frames 40 --screenshot-at 0.3 glass.png",
                               content);
  ASSERT_EQ(code, 0) << err;
  int w = 0, h = 0, channels = 0;
  unsigned char* rgb = stbi_load((dir / "glass.png").string().c_str(), &w, &h, &channels, 3);
  ASSERT_NE(rgb, nullptr) << err;
  auto at = [&](int x, int y, int c) { return static_cast<int>(rgb[(static_cast<std::size_t>(y) * w + x) * 3 + c]); };
  // Half the wall's red through the sheet in the middle, and half the sheet's lit blue; the
  // plain wall near the corner.
  EXPECT_NEAR(at(640, 360, 0), 128, 4);
  EXPECT_EQ(at(640, 360, 1), 0);
  EXPECT_GT(at(640, 360, 2), 60);
  EXPECT_LE(at(640, 360, 2), 128);
  EXPECT_EQ(at(20, 20, 0), 255);
  EXPECT_EQ(at(20, 20, 2), 0);
  stbi_image_free(rgb);
}

// The log window of a scene, in a real window: its yellow-tinted title bar, and the error the
// script causes listed in red.
TEST_F(WindowRunTest, UnderXvfbTheLogWindowListsTheRunsErrorInRed) {
  if (!testing_support::HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
  const std::filesystem::path content = dir / "logged";
  std::filesystem::create_directories(content / "scenes");
  std::ofstream(content / "build.json") << R"({"scenes": ["Logged"]})";
  std::ofstream(content / "scenes" / "Logged.json") << R"({"objects": [
 {"name": "Main Camera", "tag": "MainCamera",
  "components": [{"type": "Camera", "fields": {"clearColor": {"r": 0, "g": 0, "b": 0, "a": 1}}}]},
 {"name": "Log", "components": [{"type": "Daruvex.Log.LogGUIAppender",
   "fields": {"title": "Log", "formRect": {"x": 100, "y": 100, "z": 500, "w": 300}}}]}]})";
  std::ofstream(dir / "logged.script") << "0.2 click Nowhere\n";
  const auto [code, err] = Run(testing_support::OnVirtualDisplay(),
                               "--frames 90 --script logged.script --screenshot-at 1 log.png", content);
  ASSERT_EQ(code, 0) << err;
  int w = 0, h = 0, channels = 0;
  unsigned char* rgb = stbi_load((dir / "log.png").string().c_str(), &w, &h, &channels, 3);
  ASSERT_NE(rgb, nullptr) << err;
  auto count = [&](int x0, int y0, int x1, int y1, auto test) { return CountPixels(rgb, w, x0, y0, x1, y1, test); };
  const int titleBar = count(110, 102, 590, 112, [](int r, int g, int b) { return r > 20 && g > 20 && b < 10; });
  const int red = count(100, 100, 600, 400, [](int r, int g, int b) { return r > 150 && g < 80 && b < 80; });
  const int outside = count(700, 450, 1200, 700, [](int r, int g, int b) { return r + g + b > 0; });
  stbi_image_free(rgb);
  EXPECT_GT(titleBar, 2000) << "the title bar tinted yellow";
  EXPECT_GT(red, 30) << "the error's line";
  EXPECT_EQ(outside, 0);
}

// The user already has a display: the reason is the display's refusal, not a missing display.
TEST_F(WindowRunTest, UnderXvfbAWindowTheDisplayRefusesIsReportedWithItsReason) {
  if (!testing_support::HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
  const auto [code, err] = Run(testing_support::OnVirtualDisplay(), "--window 99999x99999 --frames 5");
  EXPECT_EQ(code, 1);
  EXPECT_NE(err.find("vorlat: the window could not be created ("), std::string::npos) << err;
  EXPECT_EQ(err.find("xvfb-run"), std::string::npos) << err;
  EXPECT_EQ(err.find("--headless"), std::string::npos) << err;
}

}  // namespace
