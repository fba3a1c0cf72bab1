/*
 * Each test steps a whole engine world and then reads the GUI pass that the recorder kept, so the
 * window is judged by what it drew rather than by internal calls. The fixture puts a minimal
 * window, whose body is a single label, on a scene object. Simulated drags and button presses are
 * queued on the recorder and take effect only during a later step, so every input is followed by
 * steps before its result is checked.
 */
#include "framework/foundation/window/FloatWindow.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/gui/GuiSystem.h"
#include "engine/gui/ImmediateGui.h"
#include "framework/foundation/window/FloatWindowFrame.h"

namespace {

using Daruvex::Window::FloatWindow;
using Daruvex::Window::FloatWindowFrame;
using engine::Rect;

class BodyWindow final : public engine::CopyableComponent<BodyWindow, FloatWindow> {
 protected:
  // The label is a probe: finding "body" in a pass shows that Draw ran, and its windowId tells
  // inside which window.
  void Draw() override { engine::ImmediateGui::LayoutLabel("body"); }
};

class FloatWindowTest : public ::testing::Test {
 protected:
  FloatWindowTest() { window.title = "Stats"; }
  engine::GuiRecorder& Recorder() { return *engine::GuiSystem::Of(world).Recorder(); }
  const engine::GuiPass& Pass() { return Recorder().LastPass(); }

  // Must stay the first member: the references below are obtained from it, and members initialise
  // in declaration order.
  engine::World world;
  engine::GuiSystem& gui = engine::GuiSystem::Of(world);
  BodyWindow& window = world.CreateObject("Stats").AddComponent<BodyWindow>();
};

TEST_F(FloatWindowTest, AnExpandedWindowShowsItsBodyInAYellowDraggableWindow) {
  world.Step();
  const engine::GuiWindowRecord* shown = Pass().FindWindow(FloatWindowFrame::kExpandedWindowId);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->title, "Stats");
  EXPECT_EQ(shown->rect, Rect(0.0f, 0.0f, 500.0f, 400.0f));
  EXPECT_TRUE(shown->draggable);
  ASSERT_NE(Pass().FindLabel("body"), nullptr);
  EXPECT_EQ(Pass().FindLabel("body")->windowId, FloatWindowFrame::kExpandedWindowId);
  ASSERT_NE(Pass().FindButton("-"), nullptr);
  EXPECT_EQ(Pass().FindButton("-")->background, engine::Color::Yellow());

  Recorder().DragWindowBy(FloatWindowFrame::kExpandedWindowId, engine::Vector2(40.0f, 25.0f));
  world.Step();
  world.Step();
  // A drag shifts only the origin, 0 + 40 and 0 + 25; the 500 by 400 size stays.
  EXPECT_EQ(window.windowRect, Rect(40.0f, 25.0f, 500.0f, 400.0f));
}

TEST_F(FloatWindowTest, MinusCollapsesTheWindowAndHidesItsBodyUntilPlusRestoresIt) {
  world.Step();
  Recorder().PressButton("-");
  world.Step();  // pressed in this pass
  // The result is read from the pass after the one that took the press.
  world.Step();
  const engine::GuiWindowRecord* collapsed = Pass().FindWindow(FloatWindowFrame::kCollapsedWindowId);
  ASSERT_NE(collapsed, nullptr);
  EXPECT_EQ(Pass().FindWindow(FloatWindowFrame::kExpandedWindowId), nullptr);
  EXPECT_EQ(collapsed->rect, Rect(0.0f, 0.0f, 50.0f, 50.0f));
  EXPECT_TRUE(collapsed->draggable);
  EXPECT_EQ(Pass().FindLabel("body"), nullptr);
  ASSERT_NE(Pass().FindButton("+"), nullptr);

  Recorder().PressButton("+");
  world.Step();
  world.Step();
  ASSERT_NE(Pass().FindWindow(FloatWindowFrame::kExpandedWindowId), nullptr);
  // Checks that the 50 by 50 collapsed size did not overwrite the expanded one.
  EXPECT_EQ(Pass().FindWindow(FloatWindowFrame::kExpandedWindowId)->rect, Rect(0.0f, 0.0f, 500.0f, 400.0f));
  EXPECT_NE(Pass().FindLabel("body"), nullptr);
}

TEST_F(FloatWindowTest, AWindowDestroyedBeforeItsBodyRunsDrawsNoBody) {
  // Destroyed by a hook that runs after the window's own, before the window bodies run.
  class Destroyer : public engine::Component {
   public:
    void OnGui() override {
      if (target) GetWorld().Destroy(*target);
    }
    engine::Ref<engine::SceneObject> target;
  };
  world.CreateObject("Destroyer").AddComponent<Destroyer>().target = &window.GetSceneObject();
  world.Step();
  // Only the recording is read here, since the fixture's window reference now belongs to a
  // destroyed object.
  EXPECT_EQ(Pass().FindLabel("body"), nullptr);
}

}  // namespace
