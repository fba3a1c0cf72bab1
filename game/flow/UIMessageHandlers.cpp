// The game flow: what each UI message closes, opens and loads. Handlers that drive the player,
// bullet time or the in-stage screens do what they can without those and are completed with them.
#include "game/flow/messages/UIMessageHandlers.h"

#include "engine/core/Log.h"
#include "framework/foundation/scene/SceneMgr.h"
#include "framework/ui/View.h"
#include "game/flow/AssetCombatResult.h"
#include "game/flow/AssetDataMgr.h"
#include "game/flow/AssetRole.h"
#include "game/flow/UIFacadeComponent.h"
#include "game/flow/messages/UIMessages.h"
#include "game/flow/screens/ViewLoading.h"

namespace {

Daruvex::UI::View* ViewOf(UIType id) { return Daruvex::UI::View::Get(static_cast<int>(id)); }

void Open(UIType id) {
  if (Daruvex::UI::View* view = ViewOf(id)) view->Open(false);
}

void Close(UIType id) {
  if (Daruvex::UI::View* view = ViewOf(id)) view->Close();
}

Daruvex::Scene::SceneMgr* Scenes(const char* what) {
  Daruvex::Scene::SceneMgr* scenes = Daruvex::Scene::SceneMgr::Instance();
  if (scenes == nullptr) engine::Log::Error(std::string("no SceneMgr: ") + what + " loads nothing");
  return scenes;
}

}  // namespace

void MsgSplashCompletedHandler::OnMessage(Daruvex::Message::Message&) {
  Daruvex::Scene::SceneMgr* scenes = Scenes("SPLASH_COMPLETED");
  if (scenes == nullptr) return;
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
  if (msg.stagePassed) {
    if (AssetDataMgr* data = AssetDataMgr::Instance()) data->PassStage();
  }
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
  if (ui != nullptr) ui->SetSelectStageLoad(std::move(load));
}

void MsgEnterStageHandler::OnMessage(Daruvex::Message::Message&) {
  Close(UIType::VIEW_HINT);
  Close(UIType::VIEW_SELECT_STAGE);
  Open(UIType::VIEW_LOADING);
  Daruvex::Scene::SceneMgr* scenes = Scenes("ENTER_STAGE");
  AssetDataMgr* data = AssetDataMgr::Instance();
  if (scenes == nullptr || data == nullptr) return;
  auto* loading = dynamic_cast<ViewLoading*>(ViewOf(UIType::VIEW_LOADING));
  Daruvex::Scene::SceneMgr::LoadingCallback onLoading;
  Daruvex::Scene::SceneMgr::Callback onReady;
  if (loading != nullptr) {
    onLoading = [](float p) {
      if (auto* v = dynamic_cast<ViewLoading*>(ViewOf(UIType::VIEW_LOADING))) v->OnLoading(p);
    };
    onReady = [] {
      if (auto* v = dynamic_cast<ViewLoading*>(ViewOf(UIType::VIEW_LOADING))) v->OnReady();
    };
  }
  scenes->LoadScene(data->StageIdx(), false, onLoading, onReady, [] {
    Close(UIType::VIEW_LOADING);
    Open(UIType::VIEW_COMBAT);
  });
}

// The player's input component sets its Aim, Shoot, Watch and Dodge flags from these.
void MsgMobileInputActionHandler::OnMessage(Daruvex::Message::Message&) {}

// The combat display's button groups follow the player's state and its cover.
void MsgChangeMobileInputButtonsGroupHandler::OnMessage(Daruvex::Message::Message&) {}

void MsgQueryMobileInputButtonsGroupHandler::OnMessage(Daruvex::Message::Message&) {}

void MsgQueryCraftHandler::OnMessage(Daruvex::Message::Message&) {}

void MsgUpdateCraftHPHandler::OnMessage(Daruvex::Message::Message&) {}

void MsgBeginCGHandler::OnMessage(Daruvex::Message::Message&) {
  Close(UIType::VIEW_TASK);
  Open(UIType::VIEW_CG);
}

void MsgEndCGHandler::OnMessage(Daruvex::Message::Message&) { Close(UIType::VIEW_CG); }

void MsgSkipCGHandler::OnMessage(Daruvex::Message::Message&) {}

void MsgSpeakWordsHandler::OnMessage(Daruvex::Message::Message& message) {
  auto& msg = static_cast<MsgSpeakWords&>(message);
  // A line whose speaker has no role entry has no name or head to show: say which one.
  AssetDataMgr* data = AssetDataMgr::Instance();
  auto* roles = data != nullptr ? dynamic_cast<AssetRole*>(data->Get(AssetDataType::ROLE)) : nullptr;
  if (roles == nullptr || roles->Get(msg.roleType) == nullptr) {
    engine::Log::Error("SPEAK_WORDS: no role entry for speaker " + std::string(ToString(msg.roleType)) + " (" +
                       std::to_string(static_cast<int>(msg.roleType)) + "); the line is shown without a name");
  }
}

void MsgDisplayStageNameHandler::OnMessage(Daruvex::Message::Message&) {}

void MsgQueryTaskHandler::OnMessage(Daruvex::Message::Message&) {}

void MsgFinishTaskHandler::OnMessage(Daruvex::Message::Message&) {}

void MsgQueryHintHandler::OnMessage(Daruvex::Message::Message&) {}

void MsgBeginBulletTimeHandler::OnMessage(Daruvex::Message::Message&) { Close(UIType::VIEW_TASK); }

void MsgEndBulletTimeHandler::OnMessage(Daruvex::Message::Message&) {}

void MsgCombatResultHandler::OnMessage(Daruvex::Message::Message& message) {
  auto& msg = static_cast<MsgCombatResult&>(message);
  // A result of no kind would close the combat display for a result screen with nothing on it,
  // and nothing would lead out of it: the stage goes on instead.
  if (msg.combatResultType == CombatResultType::NONE) {
    engine::Log::Error("COMBAT_RESULT of NONE ignored: the stage goes on");
    return;
  }
  if (msg.combatResultType != CombatResultType::SUCCESS) {
    AssetDataMgr* data = AssetDataMgr::Instance();
    auto* results =
        data != nullptr ? dynamic_cast<AssetCombatResult*>(data->Get(AssetDataType::CombatResult)) : nullptr;
    if (results == nullptr || results->Get(msg.combatResultType) == nullptr) {
      engine::Log::Error(std::string("COMBAT_RESULT ") + std::string(ToString(msg.combatResultType)) +
                         " has no result text; the failure panel shows none");
    }
  }
  Close(UIType::VIEW_COMBAT);
  Close(UIType::VIEW_TASK);
  Close(UIType::VIEW_CG);
  Open(UIType::VIEW_COMBAT_RESULT);
}

void MsgOpenGuideHandler::OnMessage(Daruvex::Message::Message&) { Open(UIType::VIEW_GUIDE); }

void MsgFinishGuideHandler::OnMessage(Daruvex::Message::Message& message) {
  auto& msg = static_cast<MsgFinishGuide&>(message);
  Close(UIType::VIEW_GUIDE);
  if (AssetDataMgr* data = AssetDataMgr::Instance()) data->FinishGuide(msg.guideType);
}

void MsgDisplayTelescopeHandler::OnMessage(Daruvex::Message::Message&) {}
