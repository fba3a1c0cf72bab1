// The scope in a window, under Xvfb (skipped without xvfb-run): the executable runs a stage-like
// scene with the game's data, the A key aims, and the screenshot through the scope shows the
// black mask around a clear view, the zoom factor and the range to the wall ahead.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/JsonFields.h"
#include "tests/VirtualDisplay.h"
#include "tests/app/VorlatRun.h"

namespace {

// A copy of the shipped content whose stage 1 also holds the data registry (the start-up scene's)
// and a dark wall 25 units ahead of the scope, without the stage's controller (its opening would take the
// view).
std::filesystem::path ScopeContent(const std::filesystem::path& dir) {
  const std::filesystem::path source = std::filesystem::path(VORLAT_SOURCE_DIR) / "content";
  const std::filesystem::path content = dir / "content";
  std::filesystem::copy(source, content, std::filesystem::copy_options::recursive);
  engine::Json scene = engine::Json::parse(std::ifstream(content / "scenes" / "Stage1.json"));
  engine::Json& objects = scene["objects"];
  for (auto it = objects.begin(); it != objects.end();) {
    it = (it->contains("name") && (*it)["name"] == "StageController") ? objects.erase(it) : it + 1;
  }
  const engine::Json startup = engine::Json::parse(std::ifstream(content / "scenes" / "Startup.json"));
  for (const engine::Json& o : startup["objects"]) {
    if (o["name"] == "AssetDataMgr") scene["objects"].push_back(o);
  }
  engine::Json wall = engine::Json::parse(R"({"name": "Wall",
    "transform": {"position": {"x": 0, "y": 1.6, "z": 15}, "scale": {"x": 30, "y": 12, "z": 1}},
    "components": [{"type": "BoxCollider"}, {"type": "MeshFilter", "fields": {"mesh": "Cube"}},
                   {"type": "MeshRenderer", "fields": {"materials": [{"color": "#2E4A2EFF"}]}}]})");
  // 25 units ahead of the player, at the height of the scope.
  for (const engine::Json& o : scene["objects"]) {
    if (o.value("template", "") != "Player") continue;
    const engine::Json& at = o["transform"]["position"];
    wall["transform"]["position"] = {{"x", at["x"]}, {"y", at["y"]}, {"z", at["z"].get<double>() + 25.0}};
  }
  scene["objects"].push_back(wall);
  std::ofstream(content / "scenes" / "Stage1.json") << scene.dump(1);
  return content;
}

TEST(PlayerWindow, UnderXvfbTheScopeShowsItsMaskZoomAndRange) {
  if (!testing_support::HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
  testing_support::ScratchDirectory scratch("vorlat-scope-");
  const std::filesystem::path& dir = scratch.Path();
  const std::filesystem::path content = ScopeContent(dir);
  std::ofstream(dir / "aim.script") << "0.5 key A\n";
  // The system GL and D-Bus libraries keep allocations to process exit.
  const auto [code, err] = testing_support::RunShell(
      "cd '" + dir.string() + "' && LSAN_OPTIONS=detect_leaks=0 " + testing_support::OnVirtualDisplay() +
          " '" VORLAT_EXE "' --content '" + content.string() + "' --data-dir '" + (dir / "data").string() +
          "' --scene Stage1 --script aim.script --fixed-clock --frames 200 --screenshot-at 2 scope.png",
      dir / "stderr.txt");
  ASSERT_EQ(code, 0) << err;
  EXPECT_EQ(err.find("ERROR"), std::string::npos) << err;
  int w = 0, h = 0, channels = 0;
  unsigned char* data = stbi_load((dir / "scope.png").string().c_str(), &w, &h, &channels, 3);
  ASSERT_NE(data, nullptr) << err;
  ASSERT_EQ(w, 1280);
  ASSERT_EQ(h, 720);
  auto count = [&](int x0, int y0, int x1, int y1, auto test) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const unsigned char* p = data + (static_cast<std::size_t>(y) * w + x) * 3;
        n += test(p[0], p[1], p[2]) ? 1 : 0;
      }
    }
    return n;
  };
  auto black = [](int r, int g, int b) { return r < 8 && g < 8 && b < 8; };
  auto white = [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; };
  auto wall = [](int r, int g, int b) { return g > r + 8 && g > b + 8; };
  // The mask: a square of the screen's height, black beyond the lens's circle.
  EXPECT_EQ(count(285, 5, 320, 40, black), 35 * 35) << "the mask's upper left corner";
  EXPECT_EQ(count(960, 680, 995, 715, black), 35 * 35) << "the mask's lower right corner";
  // The clear view: the green wall fills the lens away from the cross.
  EXPECT_GT(count(500, 150, 600, 250, wall), 9000) << "the view through the lens";
  // White labels beside the dot: "×1" up and left of it, "24米" (24.5 to the wall, halves to
  // even) down and right.
  EXPECT_GT(count(492, 272, 615, 345, white), 10) << "the zoom label";
  EXPECT_GT(count(664, 374, 790, 450, white), 40) << "the distance label";
  stbi_image_free(data);
}

}  // namespace
