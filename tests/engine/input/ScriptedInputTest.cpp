#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"

namespace engine {
namespace {

class ScriptedInputTest : public ::testing::Test {
 protected:
  ScriptedInputTest() {
    auto backend = std::make_unique<ScriptedInput>();
    script = backend.get();
    input = &world.AddSystem<InputSystem>(std::move(backend));
    world.SetFrameDelta(0.1f);
  }
  const InputState& State() const { return input->State(); }

  World world;
  InputSystem* input = nullptr;
  ScriptedInput* script = nullptr;
};

TEST_F(ScriptedInputTest, BadLinesAreReportedWithTheirNumberAndSkipped) {
  LogCapture log;
  const int bad = script->Parse(
      "# a comment line\n"
      "0 press 10 20   # trailing comment\n"
      "0.1 jump 1 2\n"
      "x move 1 1\n"
      "0.2 touch 1 sideways 0 0\n"
      "0.2 key hyper\n"
      "\n"
      "0.3 release\n",
      "test.script");
  EXPECT_EQ(bad, 4);
  EXPECT_EQ(log.Count(LogKind::ERROR), 4);
  EXPECT_TRUE(log.Contains("test.script:3: unknown action 'jump'"));
  EXPECT_TRUE(log.Contains("test.script:4: bad time 'x'"));
  EXPECT_TRUE(log.Contains("test.script:5: unknown touch phase 'sideways'"));
  EXPECT_TRUE(log.Contains("test.script:6: unknown key 'hyper'"));
  EXPECT_EQ(script->PendingCount(), 2u);

  world.Step();  // the first frame reads 0.1 s: the press at 0 is due
  EXPECT_TRUE(State().GetMouseButton(0));
  EXPECT_EQ(State().MousePosition(), Vector2(10.0f, 20.0f));
  world.StepFrames(4);
  EXPECT_FALSE(State().GetMouseButton(0));
}

TEST_F(ScriptedInputTest, ActionsRunWhenTheirUnscaledTimeComes) {
  world.GetClock().SetTimeScale(0.0f);  // scripts run on unscaled time
  script->Parse(
      "0.5 keydown w\n"
      "0.2 axis Mouse X 2\n"
      "0.8 key left shift\n"
      "1.0 quit\n");
  std::vector<std::pair<int, std::string>> seen;
  for (int frame = 0; frame < 12 && !world.QuitRequested(); ++frame) {
    world.Step();
    if (State().GetKeyDown(KeyCode::W)) seen.emplace_back(frame, "w down");
    if (State().GetKeyDown(KeyCode::LEFT_SHIFT)) seen.emplace_back(frame, "shift down");
    if (State().GetKeyUp(KeyCode::LEFT_SHIFT)) seen.emplace_back(frame, "shift up");
    if (State().GetAxis("Mouse X") == 2.0f && seen.empty()) seen.emplace_back(frame, "axis");
  }
  EXPECT_TRUE(world.QuitRequested());
  const float t = world.GetClock().UnscaledTime();
  EXPECT_NEAR(t, 1.0f, 1e-4f);
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].second, "axis");
  EXPECT_EQ(seen[1].second, "w down");
  EXPECT_EQ(seen[2].second, "shift down");
  EXPECT_EQ(seen[3].second, "shift up");
  EXPECT_EQ(seen[3].first, seen[2].first + 1);  // a key is up the frame after it went down
  EXPECT_TRUE(State().GetKey(KeyCode::W));
}

TEST_F(ScriptedInputTest, TapReleasesNextFrameAndTouchesArrive) {
  script->Parse("0 tap 5 6\n0 touch 2 began 50 60\n0.2 touch 2 ended 55 60\n");
  world.Step();
  EXPECT_TRUE(State().GetMouseButtonDown(0));
  ASSERT_EQ(State().TouchCount(), 1);
  EXPECT_EQ(State().GetTouch(0).fingerId, 2);
  EXPECT_EQ(State().GetTouch(0).phase, TouchPhase::BEGAN);
  world.Step();
  EXPECT_TRUE(State().GetMouseButtonUp(0));
  ASSERT_EQ(State().TouchCount(), 1);
  EXPECT_EQ(State().GetTouch(0).phase, TouchPhase::ENDED);
  world.Step();
  EXPECT_EQ(State().TouchCount(), 0);
}

TEST_F(ScriptedInputTest, ClickUsesTheLocatorAndReportsAMissingElement) {
  script->SetElementLocator([](std::string_view path) -> std::optional<Vector2> {
    if (path == "Canvas/Menu/Play Button") return Vector2(640.0f, 360.0f);
    return std::nullopt;
  });
  script->Parse("0 click Canvas/Menu/Play Button\n0.1 click Canvas/Nowhere\n");
  LogCapture log;
  world.Step();
  EXPECT_TRUE(State().GetMouseButtonDown(0));
  EXPECT_EQ(State().MousePosition(), Vector2(640.0f, 360.0f));
  world.Step();
  EXPECT_TRUE(State().GetMouseButtonUp(0));
  EXPECT_TRUE(log.Contains("click: no UI element at 'Canvas/Nowhere'"));
  EXPECT_FALSE(State().GetMouseButtonDown(0));
}

TEST_F(ScriptedInputTest, AMissingFileIsAnError) {
  LogCapture log;
  EXPECT_FALSE(script->LoadFile("/nonexistent/dir/input.script"));
  EXPECT_EQ(log.Count(LogKind::ERROR), 1);
  const std::string path = ::testing::TempDir() + "/vorlat_input.script";
  {
    std::ofstream out(path);
    out << "0 press 1 2\n0.5 quit";  // no newline at the end
  }
  EXPECT_TRUE(script->LoadFile(path));
  EXPECT_EQ(script->PendingCount(), 2u);
  std::remove(path.c_str());
}

}  // namespace
}  // namespace engine
