// Overhead markers and sound spheres drawn in a window: the square over a character turns to the
// camera, wherever the camera stands, and a sound's sphere shows as the same round patch from every
// side while it grows and fades.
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

  // Pixels of the sound sphere's pale blue in row y, and the brightest blue among them.
  static int BlueInRow(const engine::CapturedFrame& f, int y, int* brightest = nullptr) {
    int n = 0;
    for (int x = 0; x < kW; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * f.width + x) * 3;
      const int r = f.rgb[i], b = f.rgb[i + 2];
      if (b < 24 || b < r + 8) continue;
      ++n;
      if (brightest != nullptr && b > *brightest) *brightest = b;
    }
    return n;
  }
  void LookFrom(const Vector3& eye, const Vector3& at) {
    camera->GetTransform().SetPosition(eye);
    camera->GetTransform().LookAt(at);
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

TEST_F(MarkerDrawingTest, ASoundSphereIsRoundFromEverySideAndGrowsWhileItFades) {
  sounds->_soundSphereTemplate = content.TemplateObject("SoundSphere");
  sounds->_soundSpreadSpeed = 0.1f;  // slow, so that it hardly grows between the three views
  world.Step();
  const Vector3 center(0.0f, 1.5f, 0.0f);
  sounds->MakeSound(nullptr, center, 2.0f, MakeSoundType::BARK);  // 20 s to spread
  const Vector3 eyes[] = {Vector3(0.0f, 1.5f, -3.0f), Vector3(3.0f, 1.5f, 0.0f), Vector3(-2.12f, 3.62f, 0.0f)};
  int widths[3] = {0, 0, 0};
  int heights[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    LookFrom(eyes[k], center);
    const engine::CapturedFrame f = drawing.Frame(world);
    widths[k] = BlueInRow(f, kH / 2);
    for (int y = 0; y < kH; ++y) heights[k] += BlueInRow(f, y) > 0 ? 1 : 0;
  }
  EXPECT_GT(widths[0], 4);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(heights[k], widths[0], 3) << "round, not flat: view " << k;
    EXPECT_NEAR(widths[k], widths[0], 3) << "the same patch from every side: view " << k;
  }

  // Half way it is wider and fainter.
  int startBlue = 0;
  LookFrom(eyes[0], center);
  BlueInRow(drawing.Frame(world), kH / 2, &startBlue);
  world.StepFrames(600);
  int laterBlue = 0;
  const int laterWidth = BlueInRow(drawing.Frame(world), kH / 2, &laterBlue);
  EXPECT_GT(laterWidth, widths[0] * 3 / 2);
  EXPECT_LT(laterBlue, startBlue);
  // Past its time it is gone.
  world.StepFrames(620);
  EXPECT_EQ(BlueInRow(drawing.Frame(world), kH / 2), 0);
}

}  // namespace
}  // namespace worldtest
