// The game flow: what each UI message closes, opens, loads and tells the screens. What the
// player must do (its input requests, a cutscene skip, its cover) goes through its
// PlayerControls; a stage without them plays on without that part.
#include "game/flow/messages/UIMessageHandlers.h"

#include "engine/core/Log.h"
#include "framework/foundation/scene/SceneMgr.h"
#include "framework/ui/View.h"
#include "game/flow/AssetCombatResult.h"
#include "game/flow/AssetDataMgr.h"
#include "game/flow/AssetRole.h"
#include "game/flow/AssetUI.h"
#include "game/flow/PlayerControls.h"
#include "game/flow/PlayerTaskMgr.h"
#include "game/flow/StageData.h"
#include "game/flow/UIFacadeComponent.h"
#include "game/flow/messages/UIMessages.h"
#include "game/flow/screens/ViewCG.h"
#include "game/flow/screens/ViewCombat.h"
#include "game/flow/screens/ViewCombatResult.h"
#include "game/flow/screens/ViewGuide.h"
#include "game/flow/screens/ViewHint.h"
#include "game/flow/screens/ViewLoading.h"
#include "game/flow/screens/ViewTask.h"

namespace {

// Looks the screen up by id at each use instead of keeping a pointer. A screen that was not built
// gives null, and Open and Close then do nothing.
Daruvex::UI::View* ViewOf(UIType id) { return Daruvex::UI::View::Get(static_cast<int>(id)); }

void Open(UIType id) {
  if (Daruvex::UI::View* view = ViewOf(id)) view->Open(false);
}

void Close(UIType id) {
  if (Daruvex::UI::View* view = ViewOf(id)) view->Close();
}

// The screen of that id as its own class; null when it was not built.
template <class V>
V* Screen(UIType id) {
  return dynamic_cast<V*>(ViewOf(id));
}

ViewCombat* Combat() { return Screen<ViewCombat>(UIType::VIEW_COMBAT); }
ViewCG* Overlay() { return Screen<ViewCG>(UIType::VIEW_CG); }

// Null without a flow controller as well as without a player, so callers need only one check.
PlayerControls* Player() {
  UIFacadeComponent* ui = UIFacadeComponent::Instance();
  return ui != nullptr ? ui->Player() : nullptr;
}

// The player can dodge to a cover; false without a player.
bool HasDodgeObj() {
  PlayerControls* player = Player();
  return player != nullptr && player->HasDodgeObj();
}

// The stage known to the data manager. PlayerTaskMgr instead looks its stage up by the active
// scene's build index, so the two can differ when a stage scene was loaded some other way.
const StageData* SelectedStage() {
  AssetDataMgr* data = AssetDataMgr::Instance();
  return data != nullptr ? data->GetStageData() : nullptr;
}

// The argument only names the message in the log line; on null the caller decides what happens to
// the screens.
Daruvex::Scene::SceneMgr* Scenes(const char* what) {
  Daruvex::Scene::SceneMgr* scenes = Daruvex::Scene::SceneMgr::Instance();
  if (scenes == nullptr) engine::Log::Error(std::string("no SceneMgr: ") + what + " loads nothing");
  return scenes;
}

}  // namespace

void MsgSplashCompletedHandler::OnMessage(Daruvex::Message::Message&) {
  Daruvex::Scene::SceneMgr* scenes = Scenes("SPLASH_COMPLETED");
  if (scenes == nullptr) return;
  // The screens are swapped in the callback, not here, so the splash stays up until the load runs
  // it, and remains if the load never does.
  scenes->LoadScene("MainMenu", true, nullptr, nullptr, [] {
    Close(UIType::VIEW_SPLASH);
    Open(UIType::VIEW_MAIN_MENU);
  });
}

void MsgEnterSelectStageHandler::OnMessage(Daruvex::Message::Message& message) {
  auto& msg = static_cast<MsgEnterSelectStage&>(message);
  UIFacadeComponent* ui = UIFacadeComponent::Instance();
  // Taps on the result screen and the home button repeat; only the first request loads, so the
  // stage is passed once and the screens are swapped once. A load that failed holds nothing.
  if (ui != nullptr && ui->SelectStageLoadPending()) return;
  Daruvex::Scene::SceneMgr* scenes = Scenes("ENTER_SELECT_STAGE");
  if (scenes == nullptr) return;
  // Comes after the checks above, so a request that is turned away passes nothing. With two quick
  // taps that both carry stagePassed, the second finds the load pending and PassStage runs once.
  if (msg.stagePassed) {
    if (AssetDataMgr* data = AssetDataMgr::Instance()) data->PassStage();
  }
  // Copied out because the callback can run after this handler has returned, when the message is
  // already back in its pool; capturing msg by reference would read a reused object.
  const bool returnFromCombat = msg.returnFromCombat;
  auto load = scenes->LoadScene("SelectStage", true, nullptr, nullptr, [returnFromCombat] {
    if (returnFromCombat) {
      Close(UIType::VIEW_TASK);
      Close(UIType::VIEW_COMBAT);
      Close(UIType::VIEW_COMBAT_RESULT);
    } else {
      Close(UIType::VIEW_MAIN_MENU);
    }
    Open(UIType::VIEW_SELECT_STAGE);
  });
  // Handing the load over is what makes SelectStageLoadPending turn later requests away. A null
  // load is passed on too, so that the failure is reported.
  if (ui != nullptr) ui->SetSelectStageLoad(std::move(load));
}

void MsgEnterStageHandler::OnMessage(Daruvex::Message::Message&) {
  // The screens change before the load is requested, so the loading screen is already open when
  // the first progress arrives. If the load fails, SetStageLoad undoes this by closing the loading
  // screen and opening the selection; the hint stays closed.
  Close(UIType::VIEW_HINT);
  Close(UIType::VIEW_SELECT_STAGE);
  Open(UIType::VIEW_LOADING);
  Daruvex::Scene::SceneMgr* scenes = Scenes("ENTER_STAGE");
  AssetDataMgr* data = AssetDataMgr::Instance();
  UIFacadeComponent* ui = UIFacadeComponent::Instance();
  if (scenes == nullptr || data == nullptr) {
    // Nothing will load: the player goes back rather than wait on the loading screen.
    if (ui != nullptr) ui->SetStageLoad(nullptr, data != nullptr ? data->StageIdx() : 0);
    return;
  }
  auto* loading = dynamic_cast<ViewLoading*>(ViewOf(UIType::VIEW_LOADING));
  Daruvex::Scene::SceneMgr::LoadingCallback onLoading;
  Daruvex::Scene::SceneMgr::Callback onReady;
  // Without a loading screen both callbacks stay empty. With one, they look it up again at each
  // call instead of capturing the pointer, since the load can outlast this handler and the screen
  // could be gone by then.
  if (loading != nullptr) {
    onLoading = [](float p) {
      if (auto* v = dynamic_cast<ViewLoading*>(ViewOf(UIType::VIEW_LOADING))) v->OnLoading(p);
    };
    onReady = [] {
      if (auto* v = dynamic_cast<ViewLoading*>(ViewOf(UIType::VIEW_LOADING))) v->OnReady();
    };
  }
  // The saved stage index doubles as the scene's build index, so stage 3 loads the scene with
  // build index 3. Combat opens only from the last callback; until then the loading screen stays.
  auto load = scenes->LoadScene(data->StageIdx(), false, onLoading, onReady, [] {
    Close(UIType::VIEW_LOADING);
    Open(UIType::VIEW_COMBAT);
  });
  // A null load is passed on deliberately: SetStageLoad treats it as a failure and takes the
  // player back to the selection.
  if (ui != nullptr) ui->SetStageLoad(std::move(load), data->StageIdx());
}

void MsgMobileInputActionHandler::OnMessage(Daruvex::Message::Message& message) {
  auto& msg = static_cast<MsgMobileInputAction&>(message);
  const MobileActionType action = msg.mobileActionType;
  // An enum class over int can hold values outside its enumerators, so the range is checked: 1 to
  // 4 pass, while NONE (0) or a stray 5 is dropped before it reaches the player.
  if (action < MobileActionType::AIM || action > MobileActionType::DODGE) return;
  if (PlayerControls* player = Player()) player->RequestAction(action);
}

// The combat display's button groups follow the player's state and its cover.
void MsgChangeMobileInputButtonsGroupHandler::OnMessage(Daruvex::Message::Message& message) {
  auto& msg = static_cast<MsgChangeMobileInputButtonsGroup&>(message);
  ViewCombat* combat = Combat();
  if (combat == nullptr) return;
  // The message carries the action just taken, and the group shown next leaves that action out.
  // Dodge is offered only when a cover is at hand: after AIM the player gets shoot and watch, plus
  // dodge with a cover. After DODGE a cover is expected, so its absence is logged and the buttons
  // stay as they are.
  switch (msg.mobileActionType) {
    case MobileActionType::DODGE:
      if (HasDodgeObj()) {
        combat->ShowAimWatch();
      } else {
        engine::Log::Error("error: no player dodge but get dodge input.");
      }
      break;
    case MobileActionType::WATCH:
      if (HasDodgeObj()) {
        combat->ShowAimDodge();
      } else {
        combat->ShowAim();
      }
      break;
    case MobileActionType::AIM:
      if (HasDodgeObj()) {
        combat->ShowShootWatchDodge();
      } else {
        combat->ShowShootWatch();
      }
      break;
    // SHOOT and NONE leave the current group in place.
    default:
      break;
  }
}

void MsgQueryMobileInputButtonsGroupHandler::OnMessage(Daruvex::Message::Message&) {
  ViewCombat* combat = Combat();
  if (combat == nullptr) return;
  // Picks the same groups as the WATCH case above, so the two should be changed together.
  if (HasDodgeObj()) {
    combat->ShowAimDodge();
  } else {
    combat->ShowAim();
  }
}

void MsgQueryCraftHandler::OnMessage(Daruvex::Message::Message&) {
  ViewCombat* combat = Combat();
  if (combat == nullptr) return;
  const StageData* stage = SelectedStage();
  if (stage != nullptr && stage->Craft) {
    combat->ShowCraft();
  } else {
    combat->HideCraft();
  }
}

void MsgUpdateCraftHPHandler::OnMessage(Daruvex::Message::Message& message) {
  auto& msg = static_cast<MsgUpdateCraftHP&>(message);
  // The value is passed on unchanged, and lost when there is no combat screen; nothing here keeps
  // it for later.
  if (ViewCombat* combat = Combat()) combat->UpdateCraftHP(msg.hp);
}

void MsgBeginCGHandler::OnMessage(Daruvex::Message::Message&) {
  // The combat display is hidden and not closed, so END_CG can bring it back with Show. The task
  // list is closed, and END_CG does not reopen it.
  if (ViewCombat* combat = Combat()) combat->Hide();
  Close(UIType::VIEW_TASK);
  Open(UIType::VIEW_CG);
}

void MsgEndCGHandler::OnMessage(Daruvex::Message::Message&) {
  Close(UIType::VIEW_CG);
  if (ViewCombat* combat = Combat()) combat->Show();
}

void MsgSkipCGHandler::OnMessage(Daruvex::Message::Message&) {
  if (PlayerControls* player = Player()) player->SkipCG();
}

void MsgSpeakWordsHandler::OnMessage(Daruvex::Message::Message& message) {
  auto& msg = static_cast<MsgSpeakWords&>(message);
  // A line whose speaker has no role entry has no name or head to show: say which one.
  AssetDataMgr* data = AssetDataMgr::Instance();
  // This lookup serves the log line only. The dialog below is shown whether or not the role is
  // found.
  auto* roles = data != nullptr ? dynamic_cast<AssetRole*>(data->Get(AssetDataType::ROLE)) : nullptr;
  if (roles == nullptr || roles->Get(msg.roleType) == nullptr) {
    engine::Log::Error("SPEAK_WORDS: no role entry for speaker " + std::string(ToString(msg.roleType)) + " (" +
                       std::to_string(static_cast<int>(msg.roleType)) + "); the line is shown without a name");
  }
  if (ViewCG* overlay = Overlay()) overlay->DisplayDialog(msg.roleType, msg.words);
}

void MsgDisplayStageNameHandler::OnMessage(Daruvex::Message::Message&) {
  ViewCG* overlay = Overlay();
  const StageData* stage = SelectedStage();
  // Both the overlay and the stage are needed; if either is null, no name is shown and nothing is
  // logged.
  if (overlay == nullptr || stage == nullptr) return;
  overlay->DisplayStageName(stage->stageNameImg.Get(), stage->stageNameImgXMulti, stage->stageNameImgYMulti);
}

void MsgQueryTaskHandler::OnMessage(Daruvex::Message::Message&) {
  auto* tasks = Screen<ViewTask>(UIType::VIEW_TASK);
  UIFacadeComponent* ui = UIFacadeComponent::Instance();
  if (tasks == nullptr || ui == nullptr) return;
  const AssetUI* assetUI = ui->GetAssetUI();
  const UIData* row = assetUI != nullptr ? assetUI->Get(UIType::TASK_ITEM) : nullptr;
  const engine::SceneObject* rowTemplate = row != nullptr ? row->template_.Get() : nullptr;
  // Cleared before the stage is checked, so a repeated query does not double the rows, and a query
  // without a stage leaves an empty list instead of the previous stage's rows.
  tasks->Clear();
  const StageData* stage = SelectedStage();
  if (stage == nullptr) return;
  const PlayerTaskMgr* tracker = PlayerTaskMgr::Find(ui->GetWorld());
  for (const TaskData& task : stage->tasks) {
    // The stage data supplies the rows and the tracker only their state. With two tasks of which
    // the second is finished, the rows get false and true; without a tracker, or for a type it
    // does not list, the row is shown as unfinished.
    const bool finished = tracker != nullptr && tracker->CheckTask(task.taskType);
    tasks->AddTask(task.taskType, task.taskDesc, finished, rowTemplate);
  }
}

void MsgFinishTaskHandler::OnMessage(Daruvex::Message::Message& message) {
  auto& msg = static_cast<MsgFinishTask&>(message);
  // Updates only a task screen that exists. The tracker keeps the state, so a list filled later by
  // QUERY_TASK still shows the task as finished.
  if (auto* tasks = Screen<ViewTask>(UIType::VIEW_TASK)) tasks->FinishTask(msg.taskType);
}

void MsgQueryHintHandler::OnMessage(Daruvex::Message::Message&) {
  auto* hint = Screen<ViewHint>(UIType::VIEW_HINT);
  const StageData* stage = SelectedStage();
  // Without a stage the screen is handed an empty hint; the call itself is not skipped.
  if (hint != nullptr) hint->AddHint(stage != nullptr ? stage->hint : std::string());
}

void MsgBeginBulletTimeHandler::OnMessage(Daruvex::Message::Message&) {
  // Hidden, not closed, so that END_BULLET_TIME can show the display again. As with a cutscene,
  // the task list closed below is not reopened by the end message.
  if (ViewCombat* combat = Combat()) combat->Hide();
  Close(UIType::VIEW_TASK);
}

void MsgEndBulletTimeHandler::OnMessage(Daruvex::Message::Message&) {
  if (ViewCombat* combat = Combat()) combat->Show();
}

void MsgCombatResultHandler::OnMessage(Daruvex::Message::Message& message) {
  auto& msg = static_cast<MsgCombatResult&>(message);
  // A result of no kind would close the combat display for a result screen with nothing on it,
  // and nothing would lead out of it: the stage goes on instead.
  if (msg.combatResultType == CombatResultType::NONE) {
    engine::Log::Error("COMBAT_RESULT of NONE ignored: the stage goes on");
    return;
  }
  // Only results other than SUCCESS need an entry in the result asset. A missing one is logged,
  // and the result screen still opens, so the player is not left in the finished stage.
  if (msg.combatResultType != CombatResultType::SUCCESS) {
    AssetDataMgr* data = AssetDataMgr::Instance();
    auto* results =
        data != nullptr ? dynamic_cast<AssetCombatResult*>(data->Get(AssetDataType::CombatResult)) : nullptr;
    if (results == nullptr || results->Get(msg.combatResultType) == nullptr) {
      engine::Log::Error(std::string("COMBAT_RESULT ") + std::string(ToString(msg.combatResultType)) +
                         " has no result text; the failure panel shows none");
    }
  }
  // The cutscene overlay is closed along with the combat screens because a result can arrive while
  // it is open. The result screen is opened first and filled afterwards.
  Close(UIType::VIEW_COMBAT);
  Close(UIType::VIEW_TASK);
  Close(UIType::VIEW_CG);
  Open(UIType::VIEW_COMBAT_RESULT);
  if (auto* result = Screen<ViewCombatResult>(UIType::VIEW_COMBAT_RESULT)) {
    result->DisplayCombatResult(msg.combatResultType);
  }
}

void MsgOpenGuideHandler::OnMessage(Daruvex::Message::Message& message) {
  auto& msg = static_cast<MsgOpenGuide&>(message);
  // Opened before it is given its guide, in the same order as the result screen. If the guide
  // screen was not built, both steps do nothing.
  Open(UIType::VIEW_GUIDE);
  if (auto* guide = Screen<ViewGuide>(UIType::VIEW_GUIDE)) guide->DisplayGuide(msg.guideType);
}

void MsgFinishGuideHandler::OnMessage(Daruvex::Message::Message& message) {
  auto& msg = static_cast<MsgFinishGuide&>(message);
  Close(UIType::VIEW_GUIDE);
  // The guide is recorded as finished even when its screen was not built, since this step depends
  // only on the data manager.
  if (AssetDataMgr* data = AssetDataMgr::Instance()) data->FinishGuide(msg.guideType);
}

void MsgDisplayTelescopeHandler::OnMessage(Daruvex::Message::Message&) {
  // The telescope is drawn by the cutscene overlay, so without that screen the message has no
  // effect.
  if (ViewCG* overlay = Overlay()) overlay->DisplayTelescope();
}
