// The clip kinds by the shared steps they run, one row per combination: whether bullet time is
// stopped, the cutscene camera and the player's cutscene mode, the title (from 1 s, or from the
// first frame), the dialog line, and the final shot at the end.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/game/flow/cutscene/kinds/ClipKindsTestKit.h"

namespace {

class SharedStepKinds : public kindtest::ClipKindWorld {};

TEST_F(SharedStepKinds, EachCombinationOfStepsShowsInTheStageAndTheUI) {
  struct Case {
    const char* kind;
    bool b, c, d, f;
    double titleFrom;  // negative: no title
  };
  const Case cases[] = {
      {"Open1", false, true, true, false, 1.0},        // C T D: the openings of stages 1 to 10
      {"Open11", true, true, true, false, 1.0},        // B C T D
      {"Open13", true, true, true, false, 0.0},        // B C T D, the title on the first frame
      {"PlayerDead", true, true, false, true, -1.0},   // B C F: the endings
      {"FrankDead", true, true, true, true, -1.0},     // B C D F
      {"KillerDead", true, true, false, false, -1.0},  // B C: the turning points
      {"BossEscape", true, true, true, false, -1.0},   // B C D
      {"HenryBossAppear", false, true, true, false, -1.0},  // C D
      {"SecurityEye", false, false, false, false, -1.0},    // scripted: no shared step
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    calls.clear();
    spoken.clear();
    EnterKindStage();
    ListenForLines();
    bulletTime->running = true;
    engine::LogCapture log;
    PlayKind(c.kind, {}, 10.0);
    EXPECT_EQ(bulletTime->running, !c.b);
    EXPECT_EQ(cgCamera->Enabled(), c.c);
    EXPECT_EQ(SentOf(UIMessageType::BEGIN_CG).size(), c.c ? 1u : 0u);
    EXPECT_EQ(IsOpen(UIType::VIEW_CG), c.c);

    auto titles = [&] { return SentOf(UIMessageType::DISPLAY_STAGE_NAME).size(); };
    EvaluateAt(0.0);
    EXPECT_EQ(titles(), c.titleFrom == 0.0 ? 1u : 0u) << "on the first frame";
    EvaluateAt(0.6);
    EXPECT_EQ(spoken, c.d ? std::vector<std::string>{kindtest::kLine} : std::vector<std::string>{});
    EXPECT_EQ(titles(), c.titleFrom == 0.0 ? 1u : 0u) << "at 0.6 s";
    EvaluateAt(1.0);
    EXPECT_EQ(titles(), c.titleFrom >= 0.0 ? 1u : 0u) << "from 1 s";

    EvaluateAt(10.0);  // the end
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_FALSE(cgCamera->Enabled());
    EXPECT_EQ(SentOf(UIMessageType::END_CG).size(), c.c ? 1u : 0u);
    EXPECT_FALSE(IsOpen(UIType::VIEW_CG));
    engine::Transform& cam = mainCamera->GetTransform();
    EXPECT_EQ(cam.Parent() == nullptr, c.f);
    if (c.f) {
      EXPECT_LT(engine::Distance(cam.Position(), finalShot->GetTransform().Position()), 1e-4f);
      EXPECT_FLOAT_EQ(mainCamera->fieldOfView, 35.0f);
    }
    EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors(log);
  }
}

// A stage's document names its kinds by their registered names.
TEST_F(SharedStepKinds, EveryKindIsRegisteredUnderItsDocumentName) {
  const char* kinds[] = {"Open1",      "HenryBossAppear", "FrankDead",      "BossKillHenry", "PlayerDead",
                         "Open2",      "SecurityEye",     "Open3",          "Open4",         "KillerDead",
                         "KillerKillHenry", "Open5",      "PlayerShotDead", "Open6",         "AlexCheck",
                         "AlexDead",   "Open7",           "BadGuiesDead",   "BusBomb",       "Open8",
                         "Open9",      "TruckDead",       "Open10",         "BossCarDead",   "BossEscape",
                         "HelicopterDead",
                         "Open11",     "Fail11",          "Success11",      "Open12",        "BossDead",
                         "Open13",     "Escape",          "Arrest",         "RandomVehicles"};
  for (const char* kind : kinds) {
    EXPECT_NE(types->CreateAs<CutsceneClipAsset>(std::string("ClipAsset") + kind), nullptr) << kind;
  }
}

}  // namespace
