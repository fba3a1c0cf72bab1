// A stage played from the selection to its result and back, on the game's content: stage 1 is
// entered, failed, retried and passed (the results sent as the stage's own logic sends them),
// and the saved record then has stage 2 unlocked.
#include <gtest/gtest.h>

#include "InStageWorld.h"
#include "engine/ui/Text.h"
#include "game/flow/AssetDataMgr.h"
#include "game/flow/screens/ViewCombat.h"

namespace flowtest {
namespace {

class InStageRoad : public InStageWorld {
 protected:
  // Enter on the selection, through the loading screen into the stage.
  void EnterFromSelection(const std::string& stage) {
    Click(Now() + 0.2, SelectButton("BtnEnter"));
    ASSERT_TRUE(RunUntilScene(stage, 5.0f));
    world->Step();
    // Past the stage's opening and, on the first visit, its guide.
    Click(Now() + 0.5, ScreenPath(UIType::VIEW_CG, "BtnSkip"));
    RunFor(1.0f);
    if (IsOpen(UIType::VIEW_GUIDE)) {
      Click(Now() + 0.1, ScreenPath(UIType::VIEW_GUIDE, "Blackboard/BtnClose"));
      RunFor(0.5f);
    }
    ASSERT_TRUE(IsOpen(UIType::VIEW_COMBAT));
    EXPECT_TRUE(Shown(UIType::VIEW_COMBAT, ""));
    EXPECT_FALSE(IsOpen(UIType::VIEW_LOADING));
  }
  // The stage reports its result; a tap once the prompt shows leads back to the selection.
  void FinishWith(CombatResultType result) {
    RunFor(1.0f);
    const float at = Now();
    Send<MsgCombatResult>([result](auto& m) { m.combatResultType = result; });
    ASSERT_TRUE(IsOpen(UIType::VIEW_COMBAT_RESULT));
    Tap(at + 1.0);  // too early: ignored
    Tap(at + 3.2);
    RunUntil(at + 3.0f);
    EXPECT_EQ(loader->ActiveSceneName(), "Stage1");
    ASSERT_TRUE(RunUntilScene("SelectStage", 2.0f));
    world->Step();
    EXPECT_FALSE(IsOpen(UIType::VIEW_COMBAT_RESULT));
    EXPECT_FALSE(IsOpen(UIType::VIEW_COMBAT));
    EXPECT_TRUE(IsOpen(UIType::VIEW_SELECT_STAGE));
  }

  int results = 0;
};

TEST_F(InStageRoad, FailRetryAndPassUnlockTheNextStage) {
  SeedProgress(1, 1);
  Start();
  world->Step();
  UI().MessageSent.AddListener([this](const Daruvex::Message::Message& m) {
    if (m.msgID == static_cast<int>(UIMessageType::COMBAT_RESULT)) ++results;
  });
  engine::LogCapture log;
  Tap(5.5);
  ASSERT_TRUE(RunUntilScene("SelectStage", 12.0f));

  EnterFromSelection("Stage1");
  EXPECT_EQ(Screen<ViewCombat>(UIType::VIEW_COMBAT).ShownGroup()->Name(), "Aim");
  FinishWith(CombatResultType::FAIL_PLAYER_DEAD);
  EXPECT_NE(SavedRecord().find(RecordText(1, 1)), std::string::npos) << SavedRecord();

  // The retry loads the stage anew.
  EnterFromSelection("Stage1");
  FinishWith(CombatResultType::SUCCESS);
  EXPECT_NE(SavedRecord().find(RecordText(1, 2)), std::string::npos) << SavedRecord();

  // Stage 2 is open on the selection now.
  Click(Now() + 0.2, SelectButton("BtnNext"));
  RunFor(0.4f);
  EXPECT_EQ(AssetDataMgr::Instance()->StageIdx(), 2);
  EXPECT_FALSE(AssetDataMgr::Instance()->IsLockedStage());
  EXPECT_FALSE(Shown(UIType::VIEW_SELECT_STAGE, "Lock"));

  EXPECT_EQ(results, 2);
  EXPECT_EQ(trace, (std::vector<std::string>{"Startup", "MainMenu", "SelectStage", "Stage1", "SelectStage", "Stage1",
                                             "SelectStage"}));
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors(log);
}

}  // namespace
}  // namespace flowtest
