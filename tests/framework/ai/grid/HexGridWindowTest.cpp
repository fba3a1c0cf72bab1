// A hex grid drawn in a window: a flat-top hexagon grid seen from above, its blocked tiles red
// and a found path yellow between green open tiles, read back from the framebuffer and written
// as hex_grid.png beside the test. Runs under xvfb-run (CTest); skips without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/window/FrameCapture.h"
#include "engine/window/GlTextureCache.h"
#include "engine/window/SceneRenderer.h"
#include "tests/engine/window/TestWindow.h"
#include "tests/framework/ai/grid/GridTestTypes.h"

namespace grid_test {
namespace {

// Builds a small tile grid in a real window, paints its blocked tiles and a found path, draws one
// frame and judges it by the pixels read back. The grid clones its look from a template object, so
// that template is completed before the grid is created, and painting comes before the frame is
// drawn. World positions are then turned into screen points by the same camera that drew them, and
// the pixel there is compared with the colour expected for that tile.
constexpr int kW = 480;
constexpr int kH = 360;

// The point must lie inside the window. Screen y grows upwards while rows are stored downwards, so
// y = 100 reads row 360 - 1 - 100 = 259; each pixel takes three bytes.
engine::Color32 At(const engine::CapturedFrame& f, const engine::Vector3& screen) {
  const int x = static_cast<int>(screen.x);
  const int y = kH - 1 - static_cast<int>(screen.y);  // frames keep the top row first
  const std::size_t i = (static_cast<std::size_t>(y) * f.width + x) * 3;
  return engine::Color32(f.rgb[i], f.rgb[i + 1], f.rgb[i + 2], 255);
}

// The material changed here must belong to this tile alone: recolouring one shared by all tiles
// would also turn the open ones, which are expected to stay green.
void Paint(TestTile& t, const engine::Color& c) {
  t.GetSceneObject().GetComponent<engine::MeshRenderer>()->GetMaterial()->color = c;
}

TEST(HexGridWindow, TheGridIsDrawnWithItsBlocksAndAPath) {
  std::string error;
  std::unique_ptr<engine::GameWindow> window = engine::OpenTestWindow(kW, kH, error);
  if (!window) GTEST_SKIP() << "no display: " << error;
  engine::World world;
  engine::Screen::SetResolution(kW, kH);
  engine::GlTextureCache textures;
  engine::SceneRenderer renderer(textures);

  auto& camera = world.CreateObject("Camera").AddComponent<engine::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 4.5f;
  camera.clearColor = engine::Color(0.05f, 0.05f, 0.1f, 1.0f);
  camera.GetTransform().SetPosition(engine::Vector3(0.0f, 10.0f, 0.0f));
  camera.GetTransform().SetEulerAngles(engine::Vector3(90.0f, 0.0f, 0.0f));  // looking down, +z up the screen

  world.CreateObject("Board").SetTag("TilesParent");
  engine::SceneObject& holder = world.CreateObject("Templates");
  // Inactive, so that the green template does not show up in the picture beside its copies.
  holder.SetActive(false);
  engine::SceneObject& tileTemplate = world.CreateObject("HexTile", holder.GetTransform());
  // Size 0.9 against a grid side of 1.0 leaves a strip about 0.17 wide between neighbours, which
  // the last check samples.
  tileTemplate.AddComponent<engine::MeshFilter>().SetSharedMesh(HexagonMesh(0.9f, HexOrientation::FLAT));
  auto material = std::make_shared<engine::Material>();
  material->color = engine::Color(0.1f, 0.7f, 0.2f, 1.0f);
  tileTemplate.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);

  TestGrid& grid = world.CreateObject("Grid").AddComponent<TestGrid>();
  grid.gridParams.gridShape = HexGridLayout::HEXAGON;
  grid.gridParams.horizontalTilesCount = 2;
  grid.gridParams.verticalTilesCount = 2;
  grid.gridParams.tileOrientation = HexOrientation::FLAT;
  grid.gridParams.sideLength = 1.0f;
  grid.gridParams.tileTemplate = &tileTemplate;
  // These four cells close every four-step route from (-2, 1, 1) to (2, -1, -1). After two steps
  // such a route stands on (0, -1, 1) or (0, 0, 0), both blocked, or on (0, 1, -1), reached only
  // through the blocked (-1, 1, 0). The path has to bend around them.
  grid.blocked = {{0, 0, 0}, {0, -1, 1}, {1, 0, -1}, {-1, 1, 0}};
  grid.CreateGrid();
  ASSERT_EQ(grid.Tiles().size(), 19u);
  for (const HexCoordinates& c : grid.blocked) Paint(*grid.TileCompFromCoords(c), engine::Color(0.85f, 0.1f, 0.1f, 1.0f));
  std::vector<TestTile*> path;
  TestTile* from = grid.At(-2, 1, 1);
  TestTile* to = grid.At(2, -1, -1);
  ASSERT_TRUE(grid.FindPath(from, to, path));
  // Painted separately, so the start is yellow whether or not the path lists it; onPath below
  // allows for both too.
  Paint(*from, engine::Color(0.9f, 0.8f, 0.1f, 1.0f));
  for (TestTile* t : path) Paint(*t, engine::Color(0.9f, 0.8f, 0.1f, 1.0f));

  world.Step();
  engine::ClearTestFrame(kW, kH);
  renderer.Draw(world, kW, kH);
  const engine::CapturedFrame frame = engine::FrameCapture::ReadFramebuffer(kW, kH);
  const std::filesystem::path picture = std::filesystem::absolute("hex_grid.png");
  ASSERT_TRUE(engine::FrameCapture::WritePng(picture.string(), frame));
  std::cout << "screenshot: " << picture.string() << "\n";

  const auto isBlocked = [&](const HexCoordinates& c) { return grid.blocked.contains(c); };
  const auto onPath = [&](const TestTile* t) { return t == from || std::find(path.begin(), path.end(), t) != path.end(); };
  for (TestTile* t : grid.Tiles()) {
    const engine::Color32 c = At(frame, camera.WorldToScreenPoint(t->tile.Center()));
    const std::string what = t->tile.Coords().ToString() + " drawn as " + std::to_string(c.r) + "," +
                             std::to_string(c.g) + "," + std::to_string(c.b);
    // Channels are compared with each other or with loose limits, not with exact values, which
    // leaves room for shading. Yellow cannot pass for red here: unshaded it is about 230, 204, 26,
    // and 230 is less than 204 + 60.
    if (isBlocked(t->tile.Coords())) {
      EXPECT_GT(c.r, c.g + 60) << what;
    } else if (onPath(t)) {
      EXPECT_GT(c.r, 120) << what;
      EXPECT_GT(c.g, 100) << what;
      EXPECT_LT(c.b, c.g / 2) << what;
    } else {
      EXPECT_GT(c.g, c.r + 60) << what;
    }
  }
  // Between two tiles lies the gap left by their smaller hexagons: the clear colour.
  const engine::Vector3 gap = 0.5f * (grid.At(-2, 2, 0)->tile.Center() + grid.At(-2, 1, 1)->tile.Center());
  // The midpoint of two neighbouring centres lies on their shared edge. The background has green
  // near 13 and an open tile near 178, so a limit of 60 tells them apart.
  const engine::Color32 between = At(frame, camera.WorldToScreenPoint(gap));
  EXPECT_LT(between.g, 60) << static_cast<int>(between.r) << "," << static_cast<int>(between.g);
}

}  // namespace
}  // namespace grid_test
