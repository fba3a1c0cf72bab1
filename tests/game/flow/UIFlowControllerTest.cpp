// The UI flow controller on the game's content: which screens and handlers it builds, the
// scene flow of its handlers, and the faults it keeps from stalling the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "FlowWorld.h"
#include "engine/core/Transform.h"
#include "framework/foundation/message/MessageHandler.h"
#include "game/flow/AssetDataMgr.h"
#include "game/flow/UIFacadeComponent.h"
#include "game/flow/messages/UIMessages.h"

namespace flowtest {
namespace {

// Does nothing when called; it only gives RegisterMessage something to register.
class NoHandler final : public Daruvex::Message::MessageHandler {};

class UIFlowController : public FlowWorld {
 protected:
  // Looks the controller up on each call, because several tests destroy the world and build a new
  // one.
  UIFacadeComponent& Controller() {
    UIFacadeComponent* ui = UIFacadeComponent::Instance();
    if (ui == nullptr) throw std::logic_error("no UIFacadeComponent");
    return *ui;
  }
  // Both flags are set on every request, so nothing depends on what a pooled message held before.
  void EnterSelectStage(bool passed, bool fromCombat) {
    MsgEnterSelectStage* msg = MsgEnterSelectStage::pool.Get();
    msg->stagePassed = passed;
    msg->returnFromCombat = fromCombat;
    Controller().SendMsg(msg);
  }
  // Counts how often the scene became active, so loading the same scene again counts again.
  int Activations(const std::string& scene) const {
    return static_cast<int>(std::count(trace.begin(), trace.end(), scene));
  }
};

TEST_F(UIFlowController, BuildsOnlyTheListedScreenIdsAndEachOnce) {
  // Capture begins before Start, since the duplicate is reported while the screens are being
  // built.
  engine::LogCapture log;
  Start(ContentWithStartup([](engine::Json& scene) {
    // The controller is the object's second component, after the audio source, so this index
    // depends on the order in the scene. The repeated 3 is VIEW_SELECT_STAGE.
    ObjectNamed(scene, "UIFacade")["components"][1]["fields"]["_uiViews"] = {0, 11, 3, 2, 3};
  }));
  world->Step();
  EXPECT_NE(ViewOf(UIType::VIEW_SELECT_STAGE), nullptr);
  EXPECT_NE(ViewOf(UIType::VIEW_MAIN_MENU), nullptr);
  for (UIType absent : {UIType::NONE, UIType::VIEW_SPLASH, UIType::VIEW_LOADING, UIType::TASK_ITEM}) {
    EXPECT_EQ(ViewOf(absent), nullptr) << ToString(absent);
  }
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "VIEW_SELECT_STAGE is listed twice"), 1) << Errors(log);
  // The start-up screen (the splash) was not built: nothing opens, nothing breaks.
  EXPECT_FALSE(IsOpen(UIType::VIEW_MAIN_MENU));
}

TEST_F(UIFlowController, RegistersAHandlerForExactlyTheTwentyTwoMessageIds) {
  Start();
  world->Step();
  Daruvex::UI::UIFacade* facade = Controller().Facade();
  ASSERT_NE(facade, nullptr);
  // The loop goes one past each end of the ids, so 0 and 25 are shown to be free. Ids 1 to 24
  // without 4 and 5 make the twenty-two.
  for (int id = 0; id <= 25; ++id) {
    const bool expected = id >= 1 && id <= 24 && id != 4 && id != 5;
    // A second handler for a handled id raises; a free id takes one.
    bool raised = false;
    try {
      // Registering is the probe, and it changes the facade: each free id keeps the empty handler
      // afterwards. That does no harm here as the test sends no messages.
      facade->RegisterMessage(id, std::make_unique<NoHandler>());
    } catch (const std::logic_error&) {
      raised = true;
    }
    EXPECT_EQ(raised, expected) << "message id " << id;
  }
}

TEST_F(UIFlowController, RepeatedRequestsForTheStageSelectionLoadItOnce) {
  Start();
  world->Step();
  // The result screen's taps and the home button can send it again before the load completes.
  EnterSelectStage(true, true);
  EnterSelectStage(true, true);
  world->Step();
  EnterSelectStage(true, true);
  ASSERT_TRUE(RunUntilScene("SelectStage", 2.0f));
  // Ten more frames give a wrongly queued second load the time to show itself in the counts.
  world->StepFrames(10);
  EXPECT_EQ(Activations("SelectStage"), 1);
  EXPECT_EQ(OneShotTimes("SelectStage").size(), 1u);
  EXPECT_TRUE(IsOpen(UIType::VIEW_SELECT_STAGE));
  // Stage 1 was passed once: stage 2 unlocked, and saved.
  EXPECT_EQ(AssetDataMgr::Instance()->StageIdxReachable(), 2);
  // The selected stage stays 1: passing unlocks the next stage but does not move to it.
  EXPECT_NE(SavedRecord().find(RecordText(1, 2)), std::string::npos) << SavedRecord();

  // Once the load is done a new request is served again.
  EnterSelectStage(false, true);
  world->StepFrames(10);
  // The count goes from 1 to 2 although SelectStage was already the active scene, so the request
  // really loads it again.
  EXPECT_EQ(Activations("SelectStage"), 2);
}

// A stage selection that cannot load holds back no later request: each one is tried again and
// each failure is reported, whatever the cause.
TEST_F(UIFlowController, AFailedStageSelectionLoadIsReportedAndTheNextRequestTriesAgain) {
  constexpr const char* kFlowFailure = "ENTER_SELECT_STAGE: the scene 'SelectStage' did not load";
  struct Row {
    const char* name;
    // A plain function pointer, so the lambdas capture nothing and get the paths and the scene as
    // arguments. The files are changed directly, while the start-up scene is edited in memory.
    void (*breakContent)(const std::filesystem::path& content, engine::Json& startup);
    const char* cause;   // what the loader or the flow says each time
    const char* report;  // what the flow controller says each time
  };
  const Row rows[] = {
      {"the scene file is gone",
       [](const std::filesystem::path& content, engine::Json&) {
         // The build list still names the scene, so the loader gets as far as the missing file.
         std::filesystem::remove(content / "scenes" / "SelectStage.json");
       },
       "scene 'SelectStage' could not be loaded", kFlowFailure},
      {"the scene is not in the build list",
       [](const std::filesystem::path& content, engine::Json&) {
         // The temporary input stream is closed at the end of this statement, before the same file
         // is opened for writing below.
         engine::Json build = engine::Json::parse(std::ifstream(content / "build.json"));
         engine::Json& scenes = build["scenes"];
         const auto selection = std::find(scenes.begin(), scenes.end(), "SelectStage");
         ASSERT_NE(selection, scenes.end());
         scenes.erase(selection);
         std::ofstream(content / "build.json") << build.dump(2);
       },
       "scene 'SelectStage' is not in the build list", kFlowFailure},
      {"there is no scene manager",
       [](const std::filesystem::path&, engine::Json& startup) {
         // The object stays but loses its components. The flow then stops before it reaches the
         // loader, which is why cause and report are the same text in this row.
         ObjectNamed(startup, "SceneMgr")["components"] = engine::Json::array();
       },
       "no SceneMgr: ENTER_SELECT_STAGE loads nothing", "no SceneMgr: ENTER_SELECT_STAGE loads nothing"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The old world goes first, so nothing is still running on the content that is removed next.
    world.reset();
    trace.clear();
    std::filesystem::remove_all(dataDir / "content");
    // The callback runs while `content` is still being initialised, so it must spell the path out
    // and cannot use the variable.
    const std::filesystem::path content =
        ContentWithStartup([&](engine::Json& scene) { r.breakContent(dataDir / "content", scene); });
    engine::LogCapture log;
    Start(content);
    world->Step();
    // The log is kept across both requests, so the expected count equals the request number: 1
    // after the first, 2 after the second. A request swallowed after a failure would leave it at
    // 1.
    for (int request = 1; request <= 2; ++request) {
      EnterSelectStage(false, false);
      world->StepFrames(10);
      EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, r.cause), request) << Errors(log);
      EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, r.report), request) << Errors(log);
    }
    EXPECT_EQ(Activations("SelectStage"), 0);
  }
}

// A stage that cannot load used to leave the loading screen at "0%" for ever.
TEST_F(UIFlowController, AStageThatCannotLoadReturnsThePlayerToTheStageSelection) {
  struct Row {
    const char* name;
    int stage;
    void (*breakContent)(const std::filesystem::path& content, engine::Json& startup);
    const char* cause;  // what the loader says
  };
  const Row rows[] = {
      {"the stage file is gone", 1,
       [](const std::filesystem::path& content, engine::Json&) {
         std::filesystem::remove(content / "scenes" / "Stage1.json");
       },
       "scene 'Stage1' could not be loaded"},
      {"the stage is beyond the build list", 30,
       [](const std::filesystem::path&, engine::Json& startup) {
         for (engine::Json& c : ObjectNamed(startup, "AssetDataMgr")["components"]) {
           // Stage 30 must lie inside the manager's range, or the saved index would be repaired
           // before the load is tried. Only the component that has the field is changed.
           if (c["fields"].contains("_maxStageIdx")) c["fields"]["_maxStageIdx"] = 40;
         }
       },
       "scene with build index 30 is not in the build list"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    world.reset();
    trace.clear();
    // The whole data directory is cleared, not just the content, because each row also needs its
    // own saved progress.
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    // The progress must be on disk before Start, as the manager reads it in the first frame.
    SeedProgress(r.stage, r.stage);
    const std::filesystem::path content =
        ContentWithStartup([&](engine::Json& scene) { r.breakContent(dataDir / "content", scene); });
    engine::LogCapture log;
    Start(content);
    world->Step();
    // Confirms that the seeded index was not repaired; otherwise the message below would ask for
    // another stage than the row means.
    ASSERT_EQ(AssetDataMgr::Instance()->StageIdx(), r.stage);
    // The message carries no stage set here; the one entered is the manager's selected stage.
    Controller().SendMsg(MsgEnterStage::pool.Get());
    world->StepFrames(10);
    EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, r.cause), 1) << Errors(log);
    EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "ENTER_STAGE: the stage scene with build index " +
                                                              std::to_string(r.stage) +
                                                              " did not load; back to the stage selection"),
              1)
        << Errors(log);
    EXPECT_FALSE(IsOpen(UIType::VIEW_LOADING));
    EXPECT_TRUE(IsOpen(UIType::VIEW_SELECT_STAGE));
    // Neither the stage nor the SelectStage scene became active: the selection screen opens over
    // the start-up scene.
    EXPECT_EQ(trace, (std::vector<std::string>{"Startup"}));
    // The progress is as it was.
    EXPECT_NE(SavedRecord().find(RecordText(r.stage, r.stage)), std::string::npos) << SavedRecord();
  }
}

TEST_F(UIFlowController, EnteringTheSelectionPassesFirstAndSwapsTheScreensOfItsRoute) {
  struct Row {
    bool passed, fromCombat;
    int reachableAfter;
    bool menuOpenAfter;  // only the way from the menu closes it
  };
  // Each row starts at the main menu, so the menu is open whatever the flag says. Without
  // fromCombat the handler closes it; with the flag it leaves the menu alone. Only a passed stage
  // raises the reachable one, from 1 to 2.
  const Row rows[] = {{false, false, 1, false}, {false, true, 1, true}, {true, true, 2, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string("passed ") + (r.passed ? "T" : "F") + " fromCombat " + (r.fromCombat ? "T" : "F"));
    world.reset();
    trace.clear();
    // Without this a pass saved by one row would be the next row's starting point, and the
    // expected values assume a fresh record of 1 and 1.
    std::filesystem::remove(dataDir / engine::PreferencesStore::kFileName);
    Start();
    ASSERT_TRUE(RunUntilScene("MainMenu", 6.0f));
    ASSERT_TRUE(IsOpen(UIType::VIEW_MAIN_MENU));
    EnterSelectStage(r.passed, r.fromCombat);
    // The pass is saved before the load has even started.
    EXPECT_EQ(AssetDataMgr::Instance()->StageIdxReachable(), r.reachableAfter);
    EXPECT_NE(SavedRecord().find(RecordText(1, r.reachableAfter)), std::string::npos) << SavedRecord();
    ASSERT_TRUE(RunUntilScene("SelectStage", 2.0f));
    EXPECT_EQ(IsOpen(UIType::VIEW_MAIN_MENU), r.menuOpenAfter);
    EXPECT_TRUE(IsOpen(UIType::VIEW_SELECT_STAGE));
  }
}

TEST_F(UIFlowController, AResultOfNoKindIsReportedAndChangesNothing) {
  Start();
  world->Step();
  // Made after the first frame, so start-up errors are not mixed in with those of the message.
  engine::LogCapture log;
  MsgCombatResult* msg = MsgCombatResult::pool.Get();
  msg->combatResultType = CombatResultType::NONE;
  Controller().SendMsg(msg);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "COMBAT_RESULT of NONE"), 1);
  // The splash was open before the message, so finding it still open shows that no result screen
  // replaced it.
  EXPECT_TRUE(IsOpen(UIType::VIEW_SPLASH));
}

TEST_F(UIFlowController, ALineWhoseSpeakerHasNoRoleIsReported) {
  Start();
  world->Step();
  engine::LogCapture log;
  // HENRY has a role entry and 42 is no named role. Of the two lines sent only the second may be
  // reported, hence a total of one error; an unnamed value is printed as "?" with its number.
  for (RoleType speaker : {RoleType::HENRY, static_cast<RoleType>(42)}) {
    MsgSpeakWords* msg = MsgSpeakWords::pool.Get();
    msg->roleType = speaker;
    msg->words = "Cover me.";
    Controller().SendMsg(msg);
  }
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 1) << Errors(log);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "no role entry for speaker ? (42)"), 1) << Errors(log);
}

TEST_F(UIFlowController, AFinishedGuideIsSaved) {
  Start();
  world->Step();
  MsgFinishGuide* msg = MsgFinishGuide::pool.Get();
  msg->guideType = GuideType::GUIDE_SENSOR;
  Controller().SendMsg(msg);
  EXPECT_TRUE(AssetDataMgr::Instance()->IsGuided(GuideType::GUIDE_SENSOR));
  // The backslashes are part of the searched text: the record is a JSON string inside the
  // preferences file, so its quotes are escaped there.
  EXPECT_NE(SavedRecord().find(R"(\"guides\":[false,true])"), std::string::npos) << SavedRecord();
}

TEST_F(UIFlowController, WithoutASpeakerTheFlowGoesOnInSilence) {
  engine::LogCapture log;
  Start(ContentWithStartup([](engine::Json& scene) {
    engine::Json& components = ObjectNamed(scene, "UIFacade")["components"];
    // Erasing the first entry moves the controller to the front, so the object still has it but
    // nothing to play sounds with.
    components.erase(components.begin());  // the audio source
  }));
  world->Step();
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "no audio source"), 1) << Errors(log);
  EXPECT_EQ(Controller().AudioSource(), nullptr);
  Tap(5.5);
  // The tap and the scene changes must still work without sound; the time limit catches a flow
  // that waits for a sound to end.
  ASSERT_TRUE(RunUntilScene("SelectStage", 12.0f));
  EXPECT_TRUE(IsOpen(UIType::VIEW_SELECT_STAGE));
  // The recorder stays empty over the whole way to the selection, so no sound was played by
  // another route.
  EXPECT_TRUE(recorder->Events().empty());
}

TEST_F(UIFlowController, ThePlayerIsFoundAnewInEachStage) {
  Start();
  world->Step();
  loader->LoadScene(1);
  world->Step();
  engine::SceneObject* first = Controller().PlayerObject();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetScene()->Name(), "Stage1");
  // Asking again within the same stage gives the same object.
  EXPECT_EQ(Controller().PlayerObject(), first);
  loader->LoadScene(2);
  world->Step();
  engine::SceneObject* second = Controller().PlayerObject();
  ASSERT_NE(second, nullptr);
  // The scene's name is checked instead of comparing with `first`, because a new object could be
  // given the old one's address. After the second load `first` is not used again, since its stage
  // has been replaced.
  EXPECT_EQ(second->GetScene()->Name(), "Stage2");
  // The controller and its screens came through both loads.
  EXPECT_NE(ViewOf(UIType::VIEW_SELECT_STAGE), nullptr);
}

}  // namespace
}  // namespace flowtest
