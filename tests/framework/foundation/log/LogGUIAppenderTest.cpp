#include "framework/foundation/log/LogGUIAppender.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/gui/GuiSystem.h"
#include "engine/platform/AppServices.h"

namespace {

using Daruvex::Log::LogGUIAppender;
using engine::Color;
using engine::GuiRecordKind;
using engine::Rect;

class LogGUIAppenderTest : public ::testing::Test {
 protected:
  LogGUIAppenderTest() {
    app.SetLocalClock([] { return engine::DateTime{2024, 1, 2, 3, 4, 5}; });
    appender.title = "Log";
  }
  engine::GuiRecorder& Recorder() { return *engine::GuiSystem::Of(world).Recorder(); }
  const engine::GuiPass& Pass() { return Recorder().LastPass(); }
  std::vector<std::string> Labels(const engine::GuiPass& pass) {
    std::vector<std::string> out;
    for (const engine::GuiRecord* r : pass.Labels()) out.push_back(r->text);
    return out;
  }

  engine::LogCapture quiet;
  engine::World world;
  engine::AppServices& app = world.AddSystem<engine::AppServices>(world, std::filesystem::path());
  engine::GuiSystem& gui = engine::GuiSystem::Of(world);
  LogGUIAppender& appender = world.CreateObject("LogWindow").AddComponent<LogGUIAppender>();
};

TEST_F(LogGUIAppenderTest, TheWindowListsEveryEntryOldestFirstColouredByLevel) {
  engine::Log::Info("started");
  engine::Log::Warning("slow\nframe");
  engine::Log::Error("no player");
  engine::Log::Assert("odd");
  world.Step();
  const engine::GuiPass& pass = Pass();
  const engine::GuiWindowRecord* window = pass.FindWindow(LogGUIAppender::kExpandedWindowId);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->title, "Log");
  EXPECT_EQ(window->rect, Rect(0.0f, 0.0f, 500.0f, 400.0f));
  EXPECT_TRUE(window->draggable);
  EXPECT_EQ(pass.Count(GuiRecordKind::SCROLL_VIEW), 1);
  EXPECT_EQ(Labels(pass), (std::vector<std::string>{
                              "2024/01/02 03:04:05 [INFO] message: started",
                              "2024/01/02 03:04:05 [WARNING] message: slowframe",
                              "2024/01/02 03:04:05 [ERROR] message: no player",
                              "2024/01/02 03:04:05 [INFO] message: odd",
                          }));
  const std::vector<const engine::GuiRecord*> labels = pass.Labels();
  EXPECT_EQ(labels[0]->color, Color::White());
  EXPECT_EQ(labels[1]->color, Color::Yellow());
  EXPECT_EQ(labels[2]->color, Color::Red());
  for (const engine::GuiRecord& r : pass.records) {
    if (r.kind == GuiRecordKind::WINDOW) {
      EXPECT_EQ(r.background, Color::Yellow());
    }
  }

  // Shown again in every pass: the window keeps what it captured.
  world.Step();
  EXPECT_EQ(Labels(Pass()).size(), 4u);
}

TEST_F(LogGUIAppenderTest, CollapsingShrinksTheWindowAndHidesTheListUntilItIsRestored) {
  engine::Log::Info("started");
  world.Step();
  ASSERT_NE(Pass().FindButton("-"), nullptr);

  Recorder().PressButton("-");
  world.Step();  // pressed in this pass
  world.Step();
  const engine::GuiWindowRecord* collapsed = Pass().FindWindow(LogGUIAppender::kCollapsedWindowId);
  ASSERT_NE(collapsed, nullptr);
  EXPECT_EQ(Pass().FindWindow(LogGUIAppender::kExpandedWindowId), nullptr);
  EXPECT_EQ(collapsed->rect, Rect(0.0f, 0.0f, 50.0f, 50.0f));
  EXPECT_NE(Pass().FindButton("+"), nullptr);
  EXPECT_TRUE(Labels(Pass()).empty());
  EXPECT_EQ(Pass().Count(GuiRecordKind::SCROLL_VIEW), 0);

  Recorder().PressButton("+");
  world.Step();
  world.Step();
  const engine::GuiWindowRecord* restored = Pass().FindWindow(LogGUIAppender::kExpandedWindowId);
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->rect, Rect(0.0f, 0.0f, 500.0f, 400.0f));
  EXPECT_EQ(Labels(Pass()).size(), 1u);
}

TEST_F(LogGUIAppenderTest, TheWindowIsDraggedAndKeepsItsPlace) {
  world.Step();
  Recorder().DragWindowBy(LogGUIAppender::kExpandedWindowId, engine::Vector2(30.0f, 20.0f));
  world.Step();
  world.Step();
  EXPECT_EQ(appender.formRect, Rect(30.0f, 20.0f, 500.0f, 400.0f));
  EXPECT_EQ(Pass().FindWindow(LogGUIAppender::kExpandedWindowId)->rect, Rect(30.0f, 20.0f, 500.0f, 400.0f));
}

TEST_F(LogGUIAppenderTest, ALongRunKeepsOnlyTheLatestEntries) {
  for (int i = 0; i < LogGUIAppender::kMaxEntries + 5; ++i) engine::Log::Info("line " + std::to_string(i));
  world.Step();
  const std::vector<std::string> labels = Labels(Pass());
  ASSERT_EQ(labels.size(), static_cast<std::size_t>(LogGUIAppender::kMaxEntries));
  EXPECT_EQ(labels.front(), "2024/01/02 03:04:05 [INFO] message: line 5");
}

TEST_F(LogGUIAppenderTest, AWindowWhoseAppenderIsDestroyedInItsPassDrawsNothingMore) {
  // Destroyed by a hook that runs after the appender's own, before the window bodies run.
  class Destroyer : public engine::Component {
   public:
    void OnGui() override {
      if (target) GetWorld().Destroy(*target);
    }
    engine::Ref<engine::SceneObject> target;
  };
  engine::Log::Info("started");
  world.CreateObject("Destroyer").AddComponent<Destroyer>().target = &appender.GetSceneObject();
  world.Step();
  EXPECT_TRUE(Labels(Pass()).empty());
}

}  // namespace
