// The six in-stage screens on their shipped templates, driven through the flow's messages as
// the player, the stage and the cutscenes drive them.
#include <gtest/gtest.h>

#include <cmath>

#include "InStageWorld.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/content/ContentLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/flow/AssetCombatResult.h"
#include "game/flow/AssetDataMgr.h"
#include "game/flow/AssetRole.h"
#include "game/flow/AssetUI.h"
#include "game/flow/PlayerTaskMgr.h"
#include "game/flow/StageData.h"
#include "game/flow/screens/ViewCG.h"
#include "game/flow/screens/ViewCombat.h"
#include "game/flow/screens/ViewGuide.h"
#include "game/flow/screens/ViewTask.h"
#include "game/world/Npc.h"

namespace flowtest {
namespace {

using A = MobileActionType;

// Typed shortcuts to the screens under test. Each call looks the screen up again, since EnterStage
// replaces the world: a reference taken before it must not be used after it. A screen of another
// type throws instead of giving null.
class InStageScreens : public InStageWorld {
 protected:
  static ViewCombat& Combat() { return Screen<ViewCombat>(UIType::VIEW_COMBAT); }
  static ViewCG& Overlay() { return Screen<ViewCG>(UIType::VIEW_CG); }
  static ViewTask& Tasks() { return Screen<ViewTask>(UIType::VIEW_TASK); }
  // Names the group by its scene object; "none" stands for no group at all, so a failed comparison
  // prints a name instead of dereferencing null.
  static std::string ShownGroup() {
    engine::SceneObject* group = Combat().ShownGroup();
    return group != nullptr ? group->Name() : "none";
  }
  // Read from the image itself, not from the value sent, so that the limiting to 0..1 is part of
  // what is tested.
  static float CraftFill() { return Element<engine::ui::Image>(UIType::VIEW_COMBAT, "Craft/Mask/HP")->FillAmount(); }
  // Goes through the message as the player's changes do, so a row tests the routing to the display
  // as well as the display's choice of group.
  static void Change(A action) {
    Send<MsgChangeMobileInputButtonsGroup>([action](auto& m) { m.mobileActionType = action; });
  }
  // The value is a fraction of full, not a count of points: 0.7 fills seven tenths of the bar.
  // Values outside 0..1 may be sent.
  static void CraftHP(float hp) {
    Send<MsgUpdateCraftHP>([hp](auto& m) { m.hp = hp; });
  }
};

// Stage 10 has a vehicle whose hit points the display shows; stage 1 has none.
constexpr int kCraftStage = 10;

// Each row opens the display on a fresh stage, applies its steps and compares the outcome. The
// choice of group depends on the action and on whether the player has cover: AIM gives
// ShootWatchDodge with it and ShootWatch without.
TEST_F(InStageScreens, TheButtonGroupsAndTheCraftBarFollowThePlayerAndTheStage) {
  // One input to the display. Only CHANGE reads the action and only HP reads hp; HP steps pass
  // A::NONE merely to reach the third field.
  struct Step {
    enum Kind { CHANGE, HP, HIDE_CRAFT } kind;
    A action = A::NONE;
    float hp = 0.0f;
  };
  struct Row {
    const char* name;
    int stage;
    int cover;  // -1: no player controls at all
    std::vector<Step> steps;
    const char* group;
    bool craftShown;
    // Compared even when the bar is hidden: a stage without a vehicle leaves it at 1.
    float fill;
    int dodgeErrors = 0;
  };
  // The hidden-bar row traced: 0.5 is applied, the bar is hidden, then 0.1 arrives and is dropped,
  // so the fill stays 0.5.
  const Row rows[] = {
      {"opens with cover and a vehicle", kCraftStage, 1, {}, "AimDodge", true, 1.0f},
      {"opens without cover", 1, 0, {}, "Aim", false, 1.0f},
      {"no player controls: as without cover", 1, -1, {}, "Aim", false, 1.0f},
      {"hit points above full fill it", kCraftStage, 1, {{Step::HP, A::NONE, 1.7f}}, "AimDodge", true, 1.0f},
      {"below zero empty it", kCraftStage, 1, {{Step::HP, A::NONE, 0.4f}, {Step::HP, A::NONE, -0.2f}}, "AimDodge",
       true, 0.0f},
      {"a fraction in between", kCraftStage, 0, {{Step::HP, A::NONE, 0.7f}}, "Aim", true, 0.7f},
      {"ignored while the bar is hidden", kCraftStage, 0,
       {{Step::HP, A::NONE, 0.5f}, {Step::HIDE_CRAFT}, {Step::HP, A::NONE, 0.1f}}, "Aim", false, 0.5f},
      {"aiming without cover", 1, 0, {{Step::CHANGE, A::AIM}}, "ShootWatch", false, 1.0f},
      {"aiming with cover", 1, 1, {{Step::CHANGE, A::AIM}}, "ShootWatchDodge", false, 1.0f},
      {"dodged into cover", 1, 1, {{Step::CHANGE, A::AIM}, {Step::CHANGE, A::DODGE}}, "AimWatch", false, 1.0f},
      {"back to watching with cover", 1, 1, {{Step::CHANGE, A::AIM}, {Step::CHANGE, A::WATCH}}, "AimDodge", false,
       1.0f},
      {"back to watching without cover", 1, 0, {{Step::CHANGE, A::AIM}, {Step::CHANGE, A::WATCH}}, "Aim", false,
       1.0f},
      {"a dodge without cover changes nothing", 1, 0, {{Step::CHANGE, A::AIM}, {Step::CHANGE, A::DODGE}},
       "ShootWatch", false, 1.0f, 1},
      {"shoot and none change nothing", 1, 1, {{Step::CHANGE, A::AIM}, {Step::CHANGE, A::SHOOT}, {Step::CHANGE, A::NONE}},
       "ShootWatchDodge", false, 1.0f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Builds the game anew, so neither the group nor the fill of one row reaches the next.
    EnterStage(r.stage, r.cover);
    // Starts after the stage has loaded: the counts below cover the steps alone.
    engine::LogCapture log;
    // No frame runs between the steps or before the checks, so the display has to react within the
    // message's own delivery.
    for (const Step& s : r.steps) {
      if (s.kind == Step::CHANGE) Change(s.action);
      if (s.kind == Step::HP) CraftHP(s.hp);
      // Hidden by a direct call on the screen, where the other two kinds send messages.
      if (s.kind == Step::HIDE_CRAFT) Combat().HideCraft();
    }
    EXPECT_EQ(ShownGroup(), r.group);
    EXPECT_EQ(Shown(UIType::VIEW_COMBAT, "Craft"), r.craftShown);
    EXPECT_FLOAT_EQ(CraftFill(), r.fill);
    EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "error: no player dodge but get dodge input."),
              r.dodgeErrors);
    // The total equals the expected dodge errors, so an error of any other kind fails the row too.
    EXPECT_EQ(log.Count(engine::LogKind::ERROR), r.dodgeErrors) << Errors(log);
    EXPECT_TRUE(Shown(UIType::VIEW_COMBAT, ""));
    EXPECT_FALSE(Shown(UIType::VIEW_COMBAT, "RpgWarn"));
  }
}

TEST_F(InStageScreens, TheCraftBarShowsTheStagesVehicleIcon) {
  EnterStage(kCraftStage, 0);
  const StageData* stage = AssetDataMgr::Instance()->GetStageData();
  // Checked first, because a missing icon and an empty texture would otherwise compare equal as
  // two nulls.
  ASSERT_NE(stage->Craft.Get(), nullptr);
  EXPECT_EQ(Element<engine::ui::RawImage>(UIType::VIEW_COMBAT, "Craft/Icon")->GetTexture(), stage->Craft.Get());
}

// Follows a press along its whole way: the click, the MOBILE_ACTION message, and the request that
// reaches the player's controls. Comparing both ends tells a button that sends nothing from a
// message that is not passed on.
TEST_F(InStageScreens, TheCombatButtonsRequestTheirActionsOfThePlayer) {
  FakePlayer* player = EnterStage(1, 1);
  // AimDodge shows: its two buttons, clicked as a player would.
  Click(Now() + 0.1, ScreenPath(UIType::VIEW_COMBAT, "Combat/AimDodge/BtnAim"));
  // Both clicks are set ahead of time, 0.1 s and 0.2 s from now; RunFor then plays the frames in
  // which they happen.
  Click(Now() + 0.2, ScreenPath(UIType::VIEW_COMBAT, "Combat/AimDodge/BtnDodge"));
  RunFor(0.3f);
  Combat().ShowShootWatchDodge();
  Click(Now() + 0.1, ScreenPath(UIType::VIEW_COMBAT, "Combat/ShootWatchDodge/BtnShoot"));
  Click(Now() + 0.2, ScreenPath(UIType::VIEW_COMBAT, "Combat/ShootWatchDodge/BtnWatch"));
  RunFor(0.3f);
  const std::vector<A> expected = {A::AIM, A::DODGE, A::SHOOT, A::WATCH};
  EXPECT_EQ(player->requests, expected);
  std::vector<A> messages;
  for (const SentMsg& m : SentOf(UIMessageType::MOBILE_ACTION)) messages.push_back(m.action);
  EXPECT_EQ(messages, expected);
  // An action outside the buttons' set reaches no one.
  Send<MsgMobileInputAction>([](auto& m) { m.mobileActionType = A::NONE; });
  // Still the four requests of the buttons, so NONE was not handed on.
  EXPECT_EQ(player->requests.size(), 4u);
}

TEST_F(InStageScreens, TheTaskButtonTogglesTheListAndHomeLeavesTheStage) {
  EnterStage(1, 0);
  Click(Now() + 0.1, ScreenPath(UIType::VIEW_COMBAT, "BtnTask"));
  RunFor(0.2f);
  EXPECT_TRUE(IsOpen(UIType::VIEW_TASK));
  // The same button a second time: it closes the list because the list is open.
  Click(Now() + 0.1, ScreenPath(UIType::VIEW_COMBAT, "BtnTask"));
  RunFor(0.2f);
  EXPECT_FALSE(IsOpen(UIType::VIEW_TASK));

  Click(Now() + 0.1, ScreenPath(UIType::VIEW_COMBAT, "BtnHome"));
  ASSERT_TRUE(RunUntilScene("SelectStage", 2.0f));
  const std::vector<SentMsg> home = SentOf(UIMessageType::ENTER_SELECT_STAGE);
  ASSERT_EQ(home.size(), 1u);
  // Leaving by Home reports a return from combat without a pass; the two flags are independent.
  EXPECT_FALSE(home[0].stagePassed);
  EXPECT_TRUE(home[0].returnFromCombat);
  EXPECT_FALSE(IsOpen(UIType::VIEW_COMBAT));
  EXPECT_FALSE(Shown(UIType::VIEW_COMBAT, ""));
  EXPECT_TRUE(IsOpen(UIType::VIEW_SELECT_STAGE));
  // StartGame seeds 13 as the furthest stage reachable, and leaving must not alter it.
  EXPECT_EQ(AssetDataMgr::Instance()->StageIdxReachable(), 13);
}

// Being open and being shown are separate states here: IsOpen asks about the screen, Shown with an
// empty path about its root object. Bullet time and cutscenes switch off only the root, whereas a
// result closes the screen as well.
TEST_F(InStageScreens, CutscenesAndBulletTimeHideTheDisplayWhileItStaysOpen) {
  EnterStage(1, 0);
  // Opened first so that its closing by the bullet time can be seen.
  Tasks().Open(false);
  Send<MsgBeginBulletTime>([](auto&) {});
  EXPECT_FALSE(Shown(UIType::VIEW_COMBAT, ""));
  EXPECT_TRUE(IsOpen(UIType::VIEW_COMBAT));
  EXPECT_FALSE(IsOpen(UIType::VIEW_TASK));
  // A cutscene starting in bullet time: still hidden, the overlay opens.
  Send<MsgBeginCG>([](auto&) {});
  EXPECT_FALSE(Shown(UIType::VIEW_COMBAT, ""));
  EXPECT_TRUE(IsOpen(UIType::VIEW_CG));
  // The cutscene's end brings the display back by itself; no end of the bullet time has been sent
  // at this point.
  Send<MsgEndCG>([](auto&) {});
  EXPECT_FALSE(IsOpen(UIType::VIEW_CG));
  EXPECT_TRUE(Shown(UIType::VIEW_COMBAT, ""));

  // The killing shot's bullet time ends after the result: the display stays away.
  Send<MsgBeginBulletTime>([](auto&) {});
  Send<MsgCombatResult>([](auto& m) { m.combatResultType = CombatResultType::SUCCESS; });
  // Arrives when the result has already closed the display. Showing the root here without asking
  // whether the screen is open would lay the display over the result.
  Send<MsgEndBulletTime>([](auto&) {});
  EXPECT_FALSE(IsOpen(UIType::VIEW_COMBAT));
  EXPECT_FALSE(Shown(UIType::VIEW_COMBAT, ""));
  EXPECT_TRUE(IsOpen(UIType::VIEW_COMBAT_RESULT));
}

// The warning comes from the carrier's animation state, with no message sent by the test: an NPC
// armed with an RPG that enters StandShoot on its Shoot layer.
TEST_F(InStageScreens, ARocketCarrierRaisingHisLauncherShowsTheWarning) {
  EnterStage(1, 0);
  engine::SceneObject* carrier = engine::ContentLibrary::Current()->InstantiateTemplate("Soldier");
  ASSERT_NE(carrier, nullptr);
  Npc& npc = *carrier->GetComponent<Npc>();
  npc.weaponType = WeaponType::RPG;
  engine::Animator& animator = *npc.Animator();
  animator.SetController(engine::AnimationSystem::Of(*world).LoadController("Animators/NpcRpg"));
  // A frame with the weapon and controller set but the launcher not raised: carrying the RPG alone
  // must not warn.
  world->Step();
  EXPECT_FALSE(Shown(UIType::VIEW_COMBAT, "RpgWarn"));
  animator.Play("StandShoot", animator.GetLayerIndex("Shoot"), 0.0f);
  // The new state is noticed during a frame, so the check needs this step.
  world->Step();
  EXPECT_TRUE(Shown(UIType::VIEW_COMBAT, "RpgWarn"));
}

// The seven steps alternate and begin and end with a rise: four of 0.1 s and three of 0.2 s make
// 1.0 s, with four peaks and three troughs. The scale then rests at 2 for 1 s, so the warning
// hides at 2.0 s.
TEST_F(InStageScreens, TheRocketWarningPulsesSevenTimesThenHides) {
  EnterStage(1, 0);
  Combat().DisplayRpgWarn();
  auto* warn = Element<engine::ui::RawImage>(UIType::VIEW_COMBAT, "RpgWarn");
  const float start = Now();
  // Frame by frame: how often the scale rises to 2 and falls back to 1, and for how long the
  // warning shows (seven steps of 0.1 s up and 0.2 s down, then 1 s).
  int peaks = 0;
  int troughs = 0;
  bool high = false;
  // True from the start, so the scale of 1 before the first rise is not counted as a trough.
  bool low = true;
  float hiddenAt = -1.0f;
  // Runs half a second past the expected hiding, so a late hiding or an extra pulse would be
  // caught.
  while (Now() < start + 2.5f) {
    world->Step();
    const float x = warn->GetTransform().LocalScale().x;
    // Counted before the flags are updated, hence once per crossing.
    if (!high && x > 1.95f) ++peaks;
    if (!low && x < 1.05f) ++troughs;
    // Two thresholds: set above 1.95, cleared only below 1.5. Several frames near the same peak
    // therefore count as one; the trough flag mirrors this with 1.05 and 1.5.
    high = x > 1.95f ? true : (x < 1.5f ? false : high);
    low = x < 1.05f ? true : (x > 1.5f ? false : low);
    // Keeps the first hidden frame only; the negative value means not hidden yet.
    if (hiddenAt < 0.0f && !warn->GetSceneObject().ActiveSelf()) hiddenAt = Now() - start;
    // The pulses end at 1.0 s; from just after that until the hiding the scale must hold exactly
    // 2.
    if (Now() - start > 1.05f && hiddenAt < 0.0f) {
      EXPECT_FLOAT_EQ(x, 2.0f);
    }
  }
  EXPECT_EQ(peaks, 4);
  EXPECT_EQ(troughs, 3);
  EXPECT_NEAR(hiddenAt, 2.0f, 0.05f);
  EXPECT_FLOAT_EQ(warn->GetTransform().LocalScale().z, 1.0f);
  EXPECT_FLOAT_EQ(warn->GetTransform().LocalScale().x, 2.0f);
  // The display's next opening hides a warning under way.
  Combat().DisplayRpgWarn();
  // Opening a screen that is already open still resets it.
  Combat().Open(false);
  EXPECT_FALSE(warn->GetSceneObject().ActiveSelf());
}

// Each row sends one result and makes one tap, then checks the panel, the prompt and whether the
// tap led back to the selection.
TEST_F(InStageScreens, TheResultScreenAcceptsATapFromThreeSecondsAfterTheResult) {
  // The tap comes tapAfter seconds after the result. The prompt is read 0.03 s before it, so 3.06
  // reads at 3.03, just past the limit, and 2.9 reads at 2.87, before it.
  struct Row {
    const char* name;
    CombatResultType type;
    float tapAfter;
    const char* panel;
    bool promptAtTap, sends, passed;
    const char* sound;
  };
  const auto noText = static_cast<CombatResultType>(42);
  const Row rows[] = {
      {"success, too early", CombatResultType::SUCCESS, 2.9f, "Success", false, false, false, "Success"},
      {"success at 3 s", CombatResultType::SUCCESS, 3.06f, "Success", true, true, true, "Success"},
      {"failure with its text", CombatResultType::FAIL_PLAYER_DEAD, 3.06f, "Failure", true, true, false, "Failure"},
      // Nothing would lead out of a screen without a panel: the failure shows without a text.
      {"failure without a text", noText, 3.06f, "Failure", true, true, false, "Failure"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EnterStage(1, 0);
    RunFor(0.5f);
    engine::LogCapture log;
    // Taken before the result is sent; the times below count from it.
    const float at = Now();
    Send<MsgCombatResult>([&](auto& m) { m.combatResultType = r.type; });
    ASSERT_TRUE(IsOpen(UIType::VIEW_COMBAT_RESULT));
    EXPECT_FALSE(IsOpen(UIType::VIEW_COMBAT));
    const std::string other = std::string(r.panel) == "Success" ? "Failure" : "Success";
    EXPECT_TRUE(Shown(UIType::VIEW_COMBAT_RESULT, r.panel));
    EXPECT_FALSE(Shown(UIType::VIEW_COMBAT_RESULT, other));
    EXPECT_FALSE(Shown(UIType::VIEW_COMBAT_RESULT, "PressAnyKey"));
    // The title slides in from 500 units to the left of its place.
    auto* title = Element<engine::ui::RectTransform>(UIType::VIEW_COMBAT_RESULT, std::string(r.panel) + "/WordsBack/WordsFront");
    // Read before a frame has run: the title must be put at its starting place on opening, or it
    // would flash at its final one.
    EXPECT_FLOAT_EQ(title->AnchoredPosition().x, -500.0f);
    RunUntil(at + 0.35f);
    EXPECT_FLOAT_EQ(title->AnchoredPosition().x, 0.0f);
    EXPECT_EQ(OneShotTimes(r.sound).size(), 1u);
    if (r.type != CombatResultType::SUCCESS) {
      // The expectation follows the content: an entry gives its description and no error, a
      // missing one an empty text and exactly one error.
      const CombatResultData* text = nullptr;
      if (auto* results = dynamic_cast<AssetCombatResult*>(AssetDataMgr::Instance()->Get(AssetDataType::CombatResult))) {
        text = results->Get(r.type);
      }
      EXPECT_EQ(Element<engine::ui::Text>(UIType::VIEW_COMBAT_RESULT, "Failure/Desc")->GetText(),
                text != nullptr ? text->desc : std::string());
      EXPECT_EQ(log.Count(engine::LogKind::ERROR), text != nullptr ? 0 : 1) << Errors(log);
    }

    RunUntil(at + r.tapAfter - 0.03f);
    EXPECT_EQ(Shown(UIType::VIEW_COMBAT_RESULT, "PressAnyKey"), r.promptAtTap);
    Tap(at + r.tapAfter);
    RunUntil(at + r.tapAfter + 0.05f);
    const std::vector<SentMsg> back = SentOf(UIMessageType::ENTER_SELECT_STAGE);
    // An early tap sends nothing. EnterStage empties the record of messages, so those of earlier
    // rows are not counted.
    ASSERT_EQ(back.size(), r.sends ? 1u : 0u);
    if (r.sends) {
      EXPECT_EQ(back[0].stagePassed, r.passed);
      EXPECT_TRUE(back[0].returnFromCombat);
      ASSERT_TRUE(RunUntilScene("SelectStage", 2.0f));
      EXPECT_FALSE(IsOpen(UIType::VIEW_COMBAT_RESULT));
      EXPECT_TRUE(IsOpen(UIType::VIEW_SELECT_STAGE));
    }
  }
}

TEST_F(InStageScreens, TheTaskListShowsTheStagesTasksTickedAsTheyAreFinished) {
  EnterStage(4, 0);  // the crossroads: stop the car, then the hit-man
  const StageData& stage = *AssetDataMgr::Instance()->GetStageData();
  ASSERT_EQ(stage.tasks.size(), 2u);
  PlayerTaskMgr* tracker = PlayerTaskMgr::Find(*world);
  ASSERT_NE(tracker, nullptr);
  world->Step();
  // Finished while the list is closed: the list shows it ticked when it opens.
  tracker->FinishTask(TaskType::BEAT_TARGET);
  // Opening has to ask for the tasks' present state, since the message for this finished task came
  // while the list had no rows.
  Tasks().Open(false);
  engine::Transform* group = Tasks().TaskGroup();
  ASSERT_EQ(group->ChildCount(), 2);
  for (int i = 0; i < 2; ++i) {
    engine::SceneObject& row = group->GetChild(i)->GetSceneObject();
    EXPECT_EQ(row.GetComponentInChildren<engine::ui::Text>(true)->GetText(), stage.tasks[i].taskDesc);
  }
  // The second task was finished before the first, so a tick given by position instead of type
  // would show here.
  EXPECT_FALSE(Tasks().TaskToggle(TaskType::STOP_CAR)->IsOn());
  EXPECT_TRUE(Tasks().TaskToggle(TaskType::BEAT_TARGET)->IsOn());
  // Finished while it is open: ticked at once. A task the stage does not have changes nothing.
  tracker->FinishTask(TaskType::STOP_CAR);
  EXPECT_TRUE(Tasks().TaskToggle(TaskType::STOP_CAR)->IsOn());
  // Sent straight to the screens, past the tracker, to reach the list with a type that has no row.
  Send<MsgFinishTask>([](auto& m) { m.taskType = TaskType::BEAT_ALL_ENEMIES; });
  EXPECT_EQ(Tasks().TaskToggle(TaskType::BEAT_ALL_ENEMIES), nullptr);

  // Reopening rebuilds the rows rather than adding to them.
  Tasks().Close();
  Tasks().Open(false);
  EXPECT_EQ(group->ChildCount(), 2);
  // Rows go at once, without a frame in between, and the lookup by type is emptied with them, so
  // no toggle of a removed row is handed out.
  Tasks().Clear();
  EXPECT_EQ(group->ChildCount(), 0);
  EXPECT_EQ(Tasks().TaskToggle(TaskType::BEAT_TARGET), nullptr);
}

// Rows are found by task type, so a type can have one row only. The first entry wins: the second
// is reported, and its text and tick are dropped.
TEST_F(InStageScreens, ATaskTypeListedTwiceMakesOneRow) {
  EnterStage(1, 0);
  const engine::SceneObject* row = UI().GetAssetUI()->Get(UIType::TASK_ITEM)->template_.Get();
  ASSERT_NE(row, nullptr);
  engine::LogCapture log;
  Tasks().Clear();
  Tasks().AddTask(TaskType::STOP_CAR, "Stop the car", false, row);
  Tasks().AddTask(TaskType::STOP_CAR, "Stop the car again", true, row);
  EXPECT_EQ(Tasks().TaskGroup()->ChildCount(), 1);
  // The second call passed true; an unticked toggle shows it did not touch the first row.
  EXPECT_FALSE(Tasks().TaskToggle(TaskType::STOP_CAR)->IsOn());
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "the task STOP_CAR is listed already"), 1) << Errors(log);
  // No template: reported, nothing made.
  Tasks().AddTask(TaskType::BEAT_TARGET, "x", false, nullptr);
  EXPECT_EQ(Tasks().TaskGroup()->ChildCount(), 1);
  // One error for the duplicate and one for the missing template.
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 2) << Errors(log);
}

TEST_F(InStageScreens, TheHintShowsTheSelectedStagesHint) {
  // A selected stage is enough; its scene need not be loaded for the hint.
  StartGame(4);
  ViewOf(UIType::VIEW_HINT)->Open(false);
  EXPECT_EQ(Element<engine::ui::Text>(UIType::VIEW_HINT, "Border/Words/Text")->GetText(),
            AssetDataMgr::Instance()->GetStageData()->hint);
  // Opening the screen asks for the hint by itself, and just once.
  EXPECT_EQ(SentOf(UIMessageType::QUERY_HINT).size(), 1u);
}

// Each line restarts the two seconds. The second comes at 1.5 s, so the dialog ends at 3.5 s:
// still up at 3.4, gone at 3.6. Counted from the first line it would have gone at 2.0 s.
TEST_F(InStageScreens, ADialogLineShowsItsSpeakerForTwoSecondsAfterTheLastLine) {
  EnterStage(1, 0);
  Send<MsgBeginCG>([](auto&) {});
  const auto* roles = dynamic_cast<AssetRole*>(AssetDataMgr::Instance()->Get(AssetDataType::ROLE));
  const RoleData* henry = roles->Get(RoleType::HENRY);
  // Ensures that the comparison of heads below is not between two nulls.
  ASSERT_NE(henry->head.Get(), nullptr);
  auto say = [](RoleType role, const char* words) {
    Send<MsgSpeakWords>([&](auto& m) {
      m.roleType = role;
      m.words = words;
    });
  };
  const float first = Now();
  say(RoleType::HENRY, "Cover me.");
  EXPECT_TRUE(Shown(UIType::VIEW_CG, "Dialog"));
  EXPECT_EQ(Element<engine::ui::Text>(UIType::VIEW_CG, "Dialog/RoleName")->GetText(), henry->name);
  EXPECT_EQ(Element<engine::ui::Text>(UIType::VIEW_CG, "Dialog/Words")->GetText(), "Cover me.");
  EXPECT_EQ(Element<engine::ui::RawImage>(UIType::VIEW_CG, "Dialog/Head")->GetTexture(),
            henry->head->GetTexture());
  RunUntil(first + 1.5f);
  say(RoleType::FRANK, "Too late.");
  EXPECT_EQ(Element<engine::ui::Text>(UIType::VIEW_CG, "Dialog/RoleName")->GetText(),
            roles->Get(RoleType::FRANK)->name);
  RunUntil(first + 3.4f);
  EXPECT_TRUE(Shown(UIType::VIEW_CG, "Dialog"));
  RunUntil(first + 3.6f);
  EXPECT_FALSE(Shown(UIType::VIEW_CG, "Dialog"));

  // A speaker without a role entry: reported, shown without a name or a head.
  engine::LogCapture log;
  say(static_cast<RoleType>(42), "Who am I?");
  EXPECT_TRUE(Shown(UIType::VIEW_CG, "Dialog"));
  // The name and head of the speaker before must be cleared, or the words would appear to be his.
  EXPECT_EQ(Element<engine::ui::Text>(UIType::VIEW_CG, "Dialog/RoleName")->GetText(), "");
  EXPECT_EQ(Element<engine::ui::Text>(UIType::VIEW_CG, "Dialog/Words")->GetText(), "Who am I?");
  EXPECT_EQ(Element<engine::ui::RawImage>(UIType::VIEW_CG, "Dialog/Head")->GetTexture(), nullptr);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "no role entry for speaker ? (42)"), 1) << Errors(log);
}

// Covers the title's scale, its fade and its reset. The scale is multiplied on each call and not
// set, so only reopening the overlay brings it back to 1.
TEST_F(InStageScreens, TheStageTitleScalesOnEachCallFadesInAndOutAndReopeningResetsIt) {
  EnterStage(1, 0);
  Send<MsgBeginCG>([](auto&) {});
  auto* title = Element<engine::ui::RawImage>(UIType::VIEW_CG, "StageName");
  EXPECT_FALSE(title->GetSceneObject().ActiveSelf());
  const float start = Now();
  Send<MsgDisplayStageName>([](auto&) {});
  const StageData& stage = *AssetDataMgr::Instance()->GetStageData();
  EXPECT_EQ(title->GetTexture(), stage.stageNameImg.Get());
  EXPECT_TRUE(title->GetSceneObject().ActiveSelf());
  // Called in the same frame as the message, so the fade's times still count from start.
  Overlay().DisplayStageName(stage.stageNameImg.Get(), 2.0f, 1.0f);
  Overlay().DisplayStageName(stage.stageNameImg.Get(), 2.0f, 1.0f);
  // The message applied the stage's own factors once; the two calls then multiply x by 2 each, 2 ×
  // 2 = 4, and y by 1.
  EXPECT_FLOAT_EQ(title->GetTransform().LocalScale().x, 4.0f * stage.stageNameImgXMulti);
  EXPECT_FLOAT_EQ(title->GetTransform().LocalScale().y, stage.stageNameImgYMulti);
  // Alpha: 0 → 1 over 1 s, held 3 s, → 0 over 2 s; the title stays, transparent.
  struct Row {
    float at, alpha;
  };
  // The hold runs from 1 s to 4 s and the fade out to 6 s, so 3.9 lies just before the fade and
  // 6.1 just after it.
  for (const Row& r : {Row{0.0f, 0.0f}, Row{1.05f, 1.0f}, Row{3.9f, 1.0f}, Row{6.1f, 0.0f}}) {
    RunUntil(start + r.at);
    EXPECT_NEAR(title->GetColor().a, r.alpha, 0.05f) << r.at;
  }
  EXPECT_TRUE(title->GetSceneObject().ActiveSelf());

  Send<MsgDisplayTelescope>([](auto&) {});
  EXPECT_TRUE(Shown(UIType::VIEW_CG, "Telescope"));
  // Closing with the title, the scale and the telescope all changed gives the reopening something
  // to reset.
  Send<MsgEndCG>([](auto&) {});
  Send<MsgBeginCG>([](auto&) {});
  EXPECT_FLOAT_EQ(title->GetTransform().LocalScale().x, 1.0f);
  EXPECT_FALSE(title->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(Shown(UIType::VIEW_CG, "Telescope"));
  EXPECT_FALSE(Shown(UIType::VIEW_CG, "Dialog"));
}

TEST_F(InStageScreens, SkipAsksThePlayerToSkipTheCutscene) {
  FakePlayer* player = EnterStage(1, 0);
  Send<MsgBeginCG>([](auto&) {});
  Click(Now() + 0.1, ScreenPath(UIType::VIEW_CG, "BtnSkip"));
  RunFor(0.2f);
  EXPECT_EQ(SentOf(UIMessageType::SKIP_CG).size(), 1u);
  // The button's message alone is not enough: it has to arrive as one SkipCG call on the player's
  // controls.
  EXPECT_EQ(player->skips, 1);
}

TEST_F(InStageScreens, TheGuideShowsItsPageAndClosingReportsItAsDone) {
  EnterStage(1, 0);
  auto* board = Element<engine::ui::RectTransform>(UIType::VIEW_GUIDE, "Blackboard");
  // The board's resting place, read before the guide opens, because opening moves the board at
  // once.
  const float homeY = board->AnchoredPosition().y;
  const float start = Now();
  Send<MsgOpenGuide>([](auto& m) { m.guideType = GuideType::GUIDE_SENSOR; });
  EXPECT_TRUE(IsOpen(UIType::VIEW_GUIDE));
  // No frame has run yet: the board starts 500 units above its place and has slid down by 0.25 s.
  EXPECT_FLOAT_EQ(board->AnchoredPosition().y, homeY + 500.0f);
  EXPECT_TRUE(Shown(UIType::VIEW_GUIDE, "Blackboard/GuideSensor"));
  EXPECT_FALSE(Shown(UIType::VIEW_GUIDE, "Blackboard/GuideShoot"));
  EXPECT_EQ(Screen<ViewGuide>(UIType::VIEW_GUIDE).ShownGuide(), GuideType::GUIDE_SENSOR);
  RunUntil(start + 0.25f);
  EXPECT_FLOAT_EQ(board->AnchoredPosition().y, homeY);

  Click(Now() + 0.1, ScreenPath(UIType::VIEW_GUIDE, "Blackboard/BtnClose"));
  RunFor(0.2f);
  const std::vector<SentMsg> done = SentOf(UIMessageType::FINISH_GUIDE);
  ASSERT_EQ(done.size(), 1u);
  // The message names the guide that was shown, even though the screen's own ShownGuide is back at
  // NONE after closing.
  EXPECT_EQ(done[0].guide, GuideType::GUIDE_SENSOR);
  EXPECT_EQ(Screen<ViewGuide>(UIType::VIEW_GUIDE).ShownGuide(), GuideType::NONE);
  EXPECT_FALSE(IsOpen(UIType::VIEW_GUIDE));
  EXPECT_TRUE(AssetDataMgr::Instance()->IsGuided(GuideType::GUIDE_SENSOR));
  // Only the guide just closed is marked as done; the other would still open on its stage.
  EXPECT_FALSE(AssetDataMgr::Instance()->IsGuided(GuideType::GUIDE_SHOOT));
  EXPECT_EQ(OneShotTimes("Button").size(), 1u);
  // A page of another kind changes no page.
  Screen<ViewGuide>(UIType::VIEW_GUIDE).Open(false);
  // Opens the shoot page first, so that the NONE call after it has a page it could wrongly hide.
  Screen<ViewGuide>(UIType::VIEW_GUIDE).DisplayGuide(GuideType::GUIDE_SHOOT);
  Screen<ViewGuide>(UIType::VIEW_GUIDE).DisplayGuide(GuideType::NONE);
  EXPECT_TRUE(Shown(UIType::VIEW_GUIDE, "Blackboard/GuideShoot"));
}

}  // namespace
}  // namespace flowtest
