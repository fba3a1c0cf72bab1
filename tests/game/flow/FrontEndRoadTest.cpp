// The whole front-end road on the game's content, driven by scripted input: start-up, splash,
// main menu, stage selection over a saved record, the loading screen and the stage scene.
#include <gtest/gtest.h>

#include "FlowWorld.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/flow/AssetDataMgr.h"

namespace flowtest {
namespace {

class FrontEndRoad : public FlowWorld {};

TEST_F(FrontEndRoad, FromStartUpIntoTheSelectedStage) {
  SeedProgress(1, 3);
  Start();
  engine::LogCapture log;

  // Splash: 3 s stamp then 2 s hold, then "MainMenu".
  RunUntil(4.9f);
  EXPECT_TRUE(IsOpen(UIType::VIEW_SPLASH));
  ASSERT_TRUE(RunUntilScene("MainMenu", 1.0f));
  EXPECT_GE(activatedAt.back(), 5.0f);
  EXPECT_FALSE(IsOpen(UIType::VIEW_SPLASH));
  EXPECT_TRUE(IsOpen(UIType::VIEW_MAIN_MENU));
  EXPECT_EQ(OneShotTimes("MainMenu").size(), 1u);

  // A tap: two sounds 0.3 s apart, "SelectStage" 2 s after the second.
  Tap(6.0);
  Tap(6.5);  // ignored
  ASSERT_TRUE(RunUntilScene("SelectStage", 5.0f));
  const std::vector<float> first = OneShotTimes("EnterGame1");
  const std::vector<float> second = OneShotTimes("EnterGame2");
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_NEAR(second[0] - first[0], 0.3f, 0.02f);
  EXPECT_NEAR(activatedAt.back() - second[0], 2.0f, 0.1f);
  EXPECT_FALSE(IsOpen(UIType::VIEW_MAIN_MENU));
  EXPECT_TRUE(IsOpen(UIType::VIEW_SELECT_STAGE));
  EXPECT_EQ(OneShotTimes("SelectStage").size(), 1u);

  // Next, Next, Last within the unlocked stages 1..3; every move is saved at once.
  const float t = engine::Time::TimeSinceStartup();
  Click(t + 0.5, SelectButton("BtnNext"));
  RunUntil(t + 0.7f);
  EXPECT_NE(SavedRecord().find(RecordText(2, 3)), std::string::npos) << SavedRecord();
  Click(t + 1.0, SelectButton("BtnNext"));
  RunUntil(t + 1.2f);
  EXPECT_NE(SavedRecord().find(RecordText(3, 3)), std::string::npos) << SavedRecord();
  Click(t + 1.5, SelectButton("BtnLast"));
  RunUntil(t + 1.7f);
  EXPECT_NE(SavedRecord().find(RecordText(2, 3)), std::string::npos) << SavedRecord();
  EXPECT_EQ(OneShotTimes("Button").size(), 3u);

  // Enter: the loading screen rises to "100%" no sooner than 2 s, then the stage comes in.
  const float enterAt = t + 2.0f;
  Click(enterAt, SelectButton("BtnEnter"));
  RunUntil(enterAt + 0.1f);
  EXPECT_EQ(OneShotTimes("EnterStage").size(), 1u);
  ASSERT_TRUE(IsOpen(UIType::VIEW_LOADING));
  EXPECT_FALSE(IsOpen(UIType::VIEW_SELECT_STAGE));
  auto* progress = FlowWorld::ViewOf(UIType::VIEW_LOADING)->UIRoot()->GetTransform().Find("Progress")
                       ->GetSceneObject().GetComponent<engine::ui::Text>();
  ASSERT_NE(progress, nullptr);
  std::vector<std::string> shown;
  float hundredAt = -1.0f;
  while (loader->ActiveSceneName() != "Stage2" && engine::Time::TimeSinceStartup() < enterAt + 5.0f) {
    const float now = engine::Time::TimeSinceStartup() + world->FrameDelta();
    world->Step();
    // The frame that shows "100%" may already let the stage in and close the screen.
    if (shown.empty() || shown.back() != progress->GetText()) shown.push_back(progress->GetText());
    if (hundredAt < 0.0f && progress->GetText() == "100%") hundredAt = now;
    if (!IsOpen(UIType::VIEW_LOADING)) break;
  }
  ASSERT_EQ(loader->ActiveSceneName(), "Stage2");
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown.back(), "100%");
  EXPECT_GE(hundredAt - enterAt, 2.0f - 0.05f);
  EXPECT_LE(hundredAt - enterAt, 2.2f);
  EXPECT_GE(activatedAt.back(), hundredAt);
  EXPECT_FALSE(IsOpen(UIType::VIEW_LOADING));
  EXPECT_EQ(loader->ActiveSceneBuildIndex(), 2);

  // The enter sound outlives the screen that played it.
  int enterEnded = 0;
  for (const engine::AudioEvent& e : recorder->Events()) {
    if (e.clipName != "EnterStage") continue;
    EXPECT_NE(e.kind, engine::AudioEventKind::STOP);
    if (e.kind == engine::AudioEventKind::END) ++enterEnded;
  }
  EXPECT_EQ(enterEnded, 1);

  EXPECT_EQ(trace, (std::vector<std::string>{"Startup", "MainMenu", "SelectStage", "Stage2"}));
  EXPECT_NE(SavedRecord().find(RecordText(2, 3)), std::string::npos);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors(log);
}

TEST_F(FrontEndRoad, ATouchThatEndsOnTheMainMenuCountsAsATap) {
  Start();
  ASSERT_TRUE(RunUntilScene("MainMenu", 6.0f));
  for (engine::TouchPhase phase : {engine::TouchPhase::BEGAN, engine::TouchPhase::ENDED}) {
    engine::ScriptedInput::Action a;
    a.time = phase == engine::TouchPhase::BEGAN ? 5.5 : 5.6;
    a.kind = engine::ScriptedInput::ActionKind::TOUCH;
    a.phase = phase;
    a.position = engine::Vector2(640.0f, 360.0f);
    input->Add(a);
  }
  ASSERT_TRUE(RunUntilScene("SelectStage", 4.0f));
  ASSERT_EQ(OneShotTimes("EnterGame1").size(), 1u);
  EXPECT_NEAR(OneShotTimes("EnterGame1")[0], 5.6f, 0.05f);
}

TEST_F(FrontEndRoad, ExitOnTheStageSelectionEndsTheRun) {
  Start();
  Tap(5.5);
  ASSERT_TRUE(RunUntilScene("SelectStage", 12.0f));
  Click(engine::Time::TimeSinceStartup() + 0.2, SelectButton("BtnExit"));
  RunUntil(engine::Time::TimeSinceStartup() + 1.0f);
  EXPECT_TRUE(world->QuitRequested());
  // A fresh record: stage 1, only stage 1 unlocked.
  EXPECT_NE(SavedRecord().find(RecordText(1, 1)), std::string::npos) << SavedRecord();
}

}  // namespace
}  // namespace flowtest
