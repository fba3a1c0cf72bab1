// The steps every cutscene clip kind shares, on stage 1 under the game's own UI: dialog lines
// spoken in list order once their time has come, the title once from 1 s, the player into and
// out of cutscene mode, bullet time stopped by the kinds that stop it, the final shot, and what
// happens without a player or without bullet time.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/flow/cutscene/CutsceneRecords.h"
#include "tests/game/flow/cutscene/CutsceneTestKit.h"

namespace {

using cutscenetest::ClipAssetCutsceneTest;
using cutscenetest::ClipBehaviourCutsceneTest;

SceneRefDialog Line(double time, RoleType role, std::string words) {
  SceneRefDialog d;
  d.time = time;
  d.role = role;
  d.words = std::move(words);
  return d;
}

CutsceneSteps Steps(bool b, bool c, bool t, bool d, bool f) { return CutsceneSteps{b, c, t, 1.0, d, f}; }

class CutsceneClip : public cutscenetest::CutsceneWorld {
 protected:
  // Evaluates the playing director at clip time t, as a frame (or a skip) there would.
  void EvaluateAt(double t) {
    director->SetTime(t);
    director->Evaluate();
  }
};

TEST_F(CutsceneClip, LinesAreSpokenInListOrderOnceTheirTimeHasCome) {
  struct Case {
    const char* name;
    std::vector<double> lineTimes;
    std::vector<double> frameTimes;
    std::vector<std::vector<std::string>> spokenPerFrame;  // lines "1", "2", ... by list place
  };
  const Case cases[] = {
      {"two lines at one time", {0.5, 2.0, 2.0}, {0.4, 0.6, 2.1}, {{}, {"1"}, {"2", "3"}}},
      {"a later line listed first holds back the next", {3.0, 1.0}, {1.5, 2.9, 3.0}, {{}, {}, {"1", "2"}}},
      {"a jump past every line", {1.0, 2.0, 3.0}, {0.1, 5.0}, {{}, {"1", "2", "3"}}},
      {"a line at the very start", {0.0}, {0.0, 0.1}, {{"1"}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterCutsceneStage();
    // Listens on the UI of the stage just entered, so it has to follow EnterCutsceneStage; a
    // listener surviving from an earlier case would double the lines and fail the exact
    // comparison.
    ListenForLines();
    auto clip = std::make_unique<ClipAssetCutsceneTest>(Steps(false, false, false, true, false));
    for (std::size_t i = 0; i < c.lineTimes.size(); ++i) {
      clip->sceneRefDialogs.push_back(Line(c.lineTimes[i], RoleType::HENRY, std::to_string(i + 1)));
    }
    // MANUAL leaves time to EvaluateAt alone, so each frame falls exactly on its listed time.
    director->updateMode = engine::DirectorUpdateMode::MANUAL;
    PlayClip(std::move(clip), 10.0);
    for (std::size_t f = 0; f < c.frameTimes.size(); ++f) {
      // Cleared before the evaluation, so each row holds one frame's lines. A line at 0.0 must
      // therefore come from the evaluation at 0.0, not from Play, and must not return at 0.1.
      spoken.clear();
      EvaluateAt(c.frameTimes[f]);
      EXPECT_EQ(spoken, c.spokenPerFrame[f]) << "frame at " << c.frameTimes[f];
    }
  }
}

// The logged line ends in one stop: words that end their own sentence get no second one.
TEST_F(CutsceneClip, ALineIsLoggedWithOneStop) {
  struct Case {
    const char* words;
    const char* logged;
  };
  // The end marks go beyond ASCII: the escaped ones take several bytes in UTF-8, so looking at the
  // last byte alone would not recognise them. A comma in the middle does not count, so "Stop, now"
  // still gets its stop.
  const Case cases[] = {
      {"Cover me", "HENRY say: Cover me."},
      {"Cover me.", "HENRY say: Cover me."},
      {"Nobody moves!", "HENRY say: Nobody moves!"},
      {"Who's there?", "HENRY say: Who's there?"},
      {"Wait...", "HENRY say: Wait..."},
      {"Wait\u2026", "HENRY say: Wait\u2026"},
      {"\u884c\u3053\u3046\u3002", "HENRY say: \u884c\u3053\u3046\u3002"},
      {"\u672c\u5f53\uff1f", "HENRY say: \u672c\u5f53\uff1f"},
      {"Stop, now", "HENRY say: Stop, now."},
      {"{0}!", "HENRY say: {0}!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    EnterCutsceneStage();
    auto clip = std::make_unique<ClipAssetCutsceneTest>(Steps(false, false, false, true, false));
    clip->sceneRefDialogs = {Line(0.5, RoleType::HENRY, c.words)};
    director->updateMode = engine::DirectorUpdateMode::MANUAL;
    PlayClip(std::move(clip), 4.0);
    engine::LogCapture log;
    EvaluateAt(0.5);
    std::vector<std::string> lines;
    for (const engine::LogEntry& e : log.Entries()) {
      if (e.kind == engine::LogKind::INFO && e.text.find(" say: ") != std::string::npos) lines.push_back(e.text);
    }
    EXPECT_EQ(lines, std::vector<std::string>{c.logged});
  }
}

TEST_F(CutsceneClip, ALineIsLoggedAndShownWithItsSpeakersName) {
  EnterCutsceneStage();
  auto clip = std::make_unique<ClipAssetCutsceneTest>(Steps(false, true, false, true, false));
  // Both lines are due at 0.5, so one evaluation speaks both and the second replaces the first in
  // the overlay.
  clip->sceneRefDialogs = {Line(0.5, RoleType::HENRY, "Cover me."), Line(0.5, RoleType::BadGuy1, "Say {0} and {1}")};
  director->updateMode = engine::DirectorUpdateMode::MANUAL;
  PlayClip(std::move(clip), 4.0);
  engine::LogCapture log;
  EvaluateAt(0.5);
  EXPECT_EQ(log.CountContaining(engine::LogKind::INFO, "HENRY say: Cover me."), 1);
  // Braces in the words are words, not places to fill.
  EXPECT_EQ(log.CountContaining(engine::LogKind::INFO, "BadGuy1 say: Say {0} and {1}."), 1);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors(log);
  // The overlay shows the last of them, with the name from the role asset.
  EXPECT_TRUE(Shown(UIType::VIEW_CG, "Dialog"));
  // The log uses the role's identifier, BadGuy1, while the overlay uses its display name.
  EXPECT_EQ(Element<engine::ui::Text>(UIType::VIEW_CG, "Dialog/RoleName")->GetText(), "Thug");
  EXPECT_EQ(Element<engine::ui::Text>(UIType::VIEW_CG, "Dialog/Words")->GetText(), "Say {0} and {1}");
}

TEST_F(CutsceneClip, TheTitleShowsOnceFromOneSecond) {
  EnterCutsceneStage();
  director->updateMode = engine::DirectorUpdateMode::MANUAL;
  auto& clip = PlayClip(std::make_unique<ClipAssetCutsceneTest>(Steps(false, true, true, false, false)), 6.0);
  auto titles = [&] { return SentOf(UIMessageType::DISPLAY_STAGE_NAME).size(); };
  EvaluateAt(0.9);
  EXPECT_EQ(titles(), 0u);
  EXPECT_FALSE(clip.StageNameShown());
  // The limit is inclusive: exactly 1.0 sends the title, 0.9 does not.
  EvaluateAt(1.0);
  EXPECT_EQ(titles(), 1u);
  EXPECT_TRUE(Shown(UIType::VIEW_CG, "StageName"));
  EvaluateAt(1.5);
  EvaluateAt(5.0);
  EXPECT_EQ(titles(), 1u);
}

// Graph start and stop by the kind's steps: bullet time (running) stopped only by B kinds, the
// cutscene camera and the player's cutscene mode only for C kinds, the final shot only for F.
TEST_F(CutsceneClip, GraphStartAndStopRunTheKindsSteps) {
  struct Case {
    const char* name;
    CutsceneSteps steps;
    // Strings as the kit's fakes note them: the begin entry holds the director's object name and
    // the skip time, where 0 prints as 0.000000.
    cutscenetest::Calls atStart;
    cutscenetest::Calls toTheEnd;  // from then on, the stop included
  };
  // The title, due at 1.0, falls after graph start in a 2 second clip, so it belongs to toTheEnd.
  // The ending expects bullet time stopped before the player enters cutscene mode.
  const Case cases[] = {
      {"an opening (C, T, D)", Steps(false, true, true, true, false), {"begin Cutscene 0.000000"}, {"title", "end"}},
      {"an ending (B, C, F)", Steps(true, true, false, false, true), {"stop bullet time", "begin Cutscene 0.000000"},
       {"end"}},
      {"a scripted event (no shared step)", Steps(false, false, false, false, false), {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    EnterCutsceneStage();
    // Running in every case, so that a kind without the B step is seen to leave it alone.
    bulletTime->running = true;
    const engine::Vector3 cameraBefore = mainCamera->GetTransform().Position();
    auto& clip = PlayClip(std::make_unique<ClipAssetCutsceneTest>(c.steps), 2.0);
    EXPECT_EQ(calls, c.atStart);
    EXPECT_EQ(clip.starts, 1);
    EXPECT_EQ(bulletTime->running, !c.steps.stopsBulletTime);
    EXPECT_EQ(cgCamera->Enabled(), c.steps.cutsceneMode);
    EXPECT_EQ(IsOpen(UIType::VIEW_CG), c.steps.cutsceneMode);
    // Two cases expect exactly one BEGIN_CG, so the sent messages are counted per stage entered,
    // not over the whole test.
    EXPECT_EQ(SentOf(UIMessageType::BEGIN_CG).size(), c.steps.cutsceneMode ? 1u : 0u);

    calls.clear();
    RunFor(2.2f);
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_EQ(calls, c.toTheEnd);
    EXPECT_FALSE(cgCamera->Enabled());
    EXPECT_FALSE(IsOpen(UIType::VIEW_CG));
    EXPECT_EQ(SentOf(UIMessageType::END_CG).size(), c.steps.cutsceneMode ? 1u : 0u);
    // TestPlayer switches this camera off at begin and on again at end; kinds without cutscene
    // mode call neither.
    EXPECT_TRUE(mainCamera->Enabled());
    engine::Transform& cam = mainCamera->GetTransform();
    if (c.steps.finalShot) {
      EXPECT_EQ(cam.Parent(), nullptr);
      EXPECT_LT(engine::Distance(cam.Position(), finalShot->GetTransform().Position()), 1e-4f);
      // A quaternion and its negative are the same rotation, so the sign of the dot product is
      // dropped.
      EXPECT_GT(std::fabs(glm::dot(cam.Rotation(), finalShot->GetTransform().Rotation())), 1.0f - 1e-6f);
      EXPECT_FLOAT_EQ(mainCamera->fieldOfView, 35.0f);
    } else {
      EXPECT_EQ(cam.Parent(), &player->GetTransform());
      EXPECT_LT(engine::Distance(cam.Position(), cameraBefore), 1e-4f);
    }
  }
}

TEST_F(CutsceneClip, WithoutAPlayerOrBulletTimeTheCutscenePlaysOnAndSaysWhy) {
  EnterCutsceneStage(false, false);
  ListenForLines();
  // The default steps switch everything on, so both missing pieces are asked for.
  auto clip = std::make_unique<ClipAssetCutsceneTest>();
  clip->sceneRefDialogs = {Line(0.5, RoleType::HENRY, "Anyone there?")};
  engine::LogCapture log;
  PlayClip(std::move(clip), 2.0);
  EXPECT_TRUE(cgCamera->Enabled());
  RunFor(2.2f);
  EXPECT_FALSE(director->IsPlaying());
  EXPECT_EQ(spoken, std::vector<std::string>{"Anyone there?"});
  EXPECT_FALSE(cgCamera->Enabled());
  // One error for each missing piece, at graph start; nothing for the title or the final shot.
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "cutscene 'Cutscene': no bullet time in the scene to stop"), 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR,
                                "cutscene 'Cutscene': the \"Player\" object has no cutscene controls; the cutscene "
                                "plays without the player's cutscene mode, title or final shot"),
            1);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 2) << Errors(log);
  // No final shot was taken, so the camera keeps its parent. The object comes from the UI because
  // player is null without a TestPlayer.
  EXPECT_EQ(mainCamera->GetTransform().Parent(), &UI().PlayerObject()->GetTransform());
}

TEST_F(CutsceneClip, AClipNamingNoDirectorHandsThePlayerTheOneThatPlaysIt) {
  EnterCutsceneStage();
  // Renamed so that the noted name can only come from the director that plays the clip, not from
  // the kit's usual "Cutscene" path.
  director->GetSceneObject().SetName("Opening");
  PlayClip(std::make_unique<ClipAssetCutsceneTest>(Steps(false, true, false, false, false)), 1.0, false);
  // Without a director TestPlayer would note "begin -" and return before sending BEGIN_CG.
  EXPECT_EQ(calls, cutscenetest::Calls{"begin Opening 0.000000"});
  EXPECT_EQ(SentOf(UIMessageType::BEGIN_CG).size(), 1u);
}

TEST_F(CutsceneClip, SubSequencesAreResolvedInListOrder) {
  EnterCutsceneStage();
  auto& other = world->CreateObject("Traffic").AddComponent<engine::SequenceDirector>();
  // Times 2.0, 1.0 and 3.0 are unsorted, so a sort by time would move the entries. Entry 1 names
  // no object, and entry 2 names one that does not exist.
  std::vector<SceneRefSubClipData> entries(3);
  entries[0].time = 2.0;
  entries[0].subCG.path = "Traffic";
  entries[1].time = 1.0;
  entries[2].time = 3.0;
  entries[2].subCG.path = "Nowhere";
  engine::LogCapture log;
  engine::ClipGraphContext context(*director, "Test", "RandomVehicles");
  const std::vector<SubClipData> subClips = MakeSubClips(entries, context);
  ASSERT_EQ(subClips.size(), 3u);
  EXPECT_EQ(subClips[0].time, 2.0);
  EXPECT_EQ(subClips[0].subCG.Get(), &other);
  EXPECT_EQ(subClips[1].subCG.Get(), nullptr);
  // An unresolved reference keeps its entry and its time; only the pointer is null.
  EXPECT_EQ(subClips[2].time, 3.0);
  EXPECT_EQ(subClips[2].subCG.Get(), nullptr);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "exposed reference 'Nowhere' names no object"), 1);
}

}  // namespace
