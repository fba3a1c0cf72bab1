// The shipped test sequence (content/sequences/CutsceneClipTest.json: one clip of the test kind
// with three dialog lines, the title and a final shot) played on stage 1 under the game's UI:
// the player goes into cutscene mode, the overlay shows each line with the speaker's name from
// the role asset, the title appears, and Skip jumps to the end, where the player comes back out
// and the main camera is left on the final shot.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "tests/game/flow/cutscene/CutsceneTestKit.h"

namespace {

class CutsceneSequence : public cutscenetest::CutsceneWorld {
 protected:
  std::string Shows(const char* element) const {
    return Element<engine::ui::Text>(UIType::VIEW_CG, std::string("Dialog/") + element)->GetText();
  }
};

TEST_F(CutsceneSequence, PlaysItsLinesAndTitleAndSkipEndsItOnTheFinalShot) {
  EnterCutsceneStage();
  ListenForLines();
  bulletTime->running = true;
  engine::LogCapture log;
  director->sequence = "CutsceneClipTest";
  director->Play();
  ASSERT_TRUE(director->IsPlaying());
  EXPECT_DOUBLE_EQ(director->Duration(), 8.0);
  const float start = Now();

  // Into cutscene mode: bullet time over, the cutscene camera on, the overlay over the hidden
  // combat display.
  EXPECT_EQ(calls, (cutscenetest::Calls{"stop bullet time", "begin Cutscene 0.000000"}));
  EXPECT_TRUE(cgCamera->Enabled());
  EXPECT_FALSE(mainCamera->Enabled());
  EXPECT_TRUE(IsOpen(UIType::VIEW_CG));
  EXPECT_FALSE(Shown(UIType::VIEW_COMBAT, ""));
  EXPECT_FALSE(Shown(UIType::VIEW_CG, "Dialog"));

  RunUntil(start + 0.6f);
  EXPECT_TRUE(Shown(UIType::VIEW_CG, "Dialog"));
  EXPECT_EQ(Shows("RoleName"), "Henry");
  EXPECT_EQ(Shows("Words"), "The van stops by the bank. Three men, all armed.");
  EXPECT_FALSE(Shown(UIType::VIEW_CG, "StageName"));

  RunUntil(start + 1.1f);
  EXPECT_TRUE(Shown(UIType::VIEW_CG, "StageName"));
  EXPECT_EQ(SentOf(UIMessageType::DISPLAY_STAGE_NAME).size(), 1u);

  RunUntil(start + 3.2f);
  EXPECT_EQ(Shows("RoleName"), "Vorlat");
  EXPECT_EQ(Shows("Words"), "I see them. Waiting for your word.");
  EXPECT_EQ(spoken.size(), 2u);

  // Skip: the last line is spoken in the frame of the jump, and the sequence ends there.
  Click(Now() + 0.1, ScreenPath(UIType::VIEW_CG, "BtnSkip"));
  RunFor(0.3f);
  EXPECT_FALSE(director->IsPlaying());
  EXPECT_EQ(spoken.size(), 3u);
  EXPECT_EQ(spoken.back(), "Nobody leaves that van.");
  EXPECT_EQ(calls.back(), "end");
  EXPECT_EQ(SentOf(UIMessageType::END_CG).size(), 1u);
  EXPECT_FALSE(IsOpen(UIType::VIEW_CG));
  EXPECT_TRUE(Shown(UIType::VIEW_COMBAT, ""));
  EXPECT_FALSE(cgCamera->Enabled());
  EXPECT_TRUE(mainCamera->Enabled());
  engine::Transform& cam = mainCamera->GetTransform();
  EXPECT_EQ(cam.Parent(), nullptr);
  EXPECT_LT(engine::Distance(cam.Position(), finalShot->GetTransform().Position()), 1e-4f);
  EXPECT_FLOAT_EQ(mainCamera->fieldOfView, 35.0f);
  EXPECT_LT(Now() - start, 4.0f);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors(log);
}

}  // namespace
