// Overhead markers drawn in a window: the square over a character turns to the camera, wherever
// the camera stands.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "game/world/Arrow.h"
#include "game/world/ArrowMgr.h"
#include "tests/engine/window/TestWindow.h"
#include "tests/game/world/CombatWorld.h"

namespace worldtest {
namespace {

using engine::Vector3;

constexpr int kW = 320;
constexpr int kH = 240;

class MarkerDrawingTest : public CombatWorld {
 protected:
  void SetUp() override {
    std::string error;
    if (!drawing.Open(kW, kH, error)) GTEST_SKIP() << "no display: " << error;
    camera = &world.CreateObject("Camera").AddComponent<engine::Camera>();
    camera->clearColor = engine::Color::Black();
  }
  // Pixels of the marker's red in row y.
  static int RedInRow(const engine::CapturedFrame& f, int y) {
    int n = 0;
    for (int x = 0; x < kW; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * f.width + x) * 3;
      n += f.rgb[i] > 200 && f.rgb[i + 1] < 60 && f.rgb[i + 2] < 60 ? 1 : 0;
    }
    return n;
  }

  engine::SceneTestWindow drawing;
  engine::Camera* camera = nullptr;
};

TEST_F(MarkerDrawingTest, AnEnemyMarkerFacesTheCameraFromTheFrontAndTheSide) {
  ArrowMgr& arrows = MakeArrows(ArrowType::ENEMY, "ArrowEnemy", false);
  Npc& guard = SpawnAs<Npc>("Soldier", Vector3(0.0f));
  arrows.ShowArrow(guard.GetSceneObject(), ArrowType::ENEMY, guard.arrowOffset);
  const Vector3 eyes[] = {Vector3(0.0f, 3.0f, -6.0f), Vector3(6.0f, 3.0f, 0.0f), Vector3(-4.2f, 3.0f, 4.2f)};
  int widths[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    camera->GetTransform().SetPosition(eyes[k]);
    camera->GetTransform().LookAt(Vector3(0.0f, 3.0f, 0.0f));
    const engine::CapturedFrame f = drawing.Frame(world);
    widths[k] = RedInRow(f, kH / 2);
    EXPECT_EQ(RedInRow(f, kH / 2 + 60), 0) << "nothing red on the character below it";
  }
  EXPECT_GT(widths[0], 10);
  for (int k = 1; k < 3; ++k) EXPECT_NEAR(widths[k], widths[0], 2) << "the same square from every side";
}

}  // namespace
}  // namespace worldtest
