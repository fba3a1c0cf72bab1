/*
 * Builds the screens and message handlers on the first frame, then passes UI messages to the
 * facade and follows scene loads until they are done. The facade must exist before BuildViews and
 * RegisterHandlers, which register with it, and the start-up screen opens last. A load pointer is
 * non-null only while that load is being followed; OnFrame polls both, and the setters settle at
 * once a load that is already done. A failed stage load leads back to the stage selection, while a
 * failed selection load is only logged.
 */
#include "game/flow/UIFacadeComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/flow/AssetDataMgr.h"
#include "game/flow/AssetUI.h"
#include "game/flow/ComponentAs.h"
#include "game/flow/PlayerControls.h"
#include "game/flow/messages/UIMessageHandlers.h"
#include "game/flow/screens/ScreenTemplateCheck.h"
#include "game/flow/screens/ViewFactory.h"

UIFacadeComponent::UIFacadeComponent() = default;

// The screens unregister themselves as they go.
UIFacadeComponent::~UIFacadeComponent() = default;

void UIFacadeComponent::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "_canvas", _canvas);
  engine::VisitField(v, "_startUpUI", _startUpUI);
  engine::VisitField(v, "_uiViews", _uiViews);
}

void UIFacadeComponent::OnCreate() {
  Singleton::OnCreate();
  _audioSource = engine::Ref<engine::AudioSource>(GetSceneObject().GetComponent<engine::AudioSource>());
  if (!_audioSource) {
    // Every screen sound would go nowhere; the flow itself does not depend on them.
    engine::Log::Error("UIFacadeComponent: no audio source on '" + GetSceneObject().Name() +
                       "'; the UI plays no sounds");
  }
}

void UIFacadeComponent::OnFirstFrame() {
  engine::ui::Canvas* canvas = _canvas.Get();
  if (canvas == nullptr) {
    engine::Log::Error("UIFacadeComponent: no canvas set; no screens are built");
    return;
  }
  _facade = std::make_unique<Daruvex::UI::UIFacade>(*canvas);
  AssetDataMgr* data = AssetDataMgr::Instance();
  _assetUI = data != nullptr ? data->GetAssetUI() : nullptr;
  // Start-up goes on without the asset: BuildViews returns early, but the handlers are still
  // registered, so messages sent later still reach one.
  if (_assetUI == nullptr) engine::Log::Error("UIFacadeComponent: no UI asset registered; no screens are built");
  BuildViews();
  RegisterHandlers();
  _facade->StartUp(static_cast<int>(_startUpUI));
}

void UIFacadeComponent::BuildViews() {
  if (_assetUI == nullptr) return;
  for (UIType id : _uiViews) {
    const int n = static_cast<int>(id);
    // The range runs from VIEW_SPLASH (1) to VIEW_GUIDE (10). NONE (0) and TASK_ITEM (11), which
    // is a row template and not a screen, are passed over without a log line.
    if (n < 1 || n > 10) continue;
    if (Daruvex::UI::View::Get(n) != nullptr) {
      // A second screen under one id would raise out of the start-up step.
      engine::Log::Error(std::string("UIFacadeComponent: ") + std::string(ToString(id)) +
                         " is listed twice in _uiViews; built once");
      continue;
    }
    const UIData* data = _assetUI->Get(id);
    const engine::SceneObject* templateObject = data != nullptr ? data->template_.Get() : nullptr;
    if (templateObject == nullptr) {
      engine::Log::Error(std::string("UIFacadeComponent: the UI asset has no template for ") +
                         std::string(ToString(id)) + "; that screen is not built");
      continue;
    }
    // Problems found in a template are only logged; the screen is built from it all the same.
    for (const std::string& problem : CheckScreenTemplate(id, *templateObject, templateObject->Name())) {
      engine::Log::Error("UIFacadeComponent: " + problem);
    }
    std::unique_ptr<Daruvex::UI::View> view = MakeView(id);
    if (view == nullptr) continue;
    // The facade is given a reference to the view before the pointer moves into _views. Moving a
    // unique_ptr leaves the object where it is, so that reference stays valid for as long as
    // _views holds the view.
    _facade->RegisterViewUI(templateObject, nullptr, *view);
    _views.push_back(std::move(view));
  }
}

void UIFacadeComponent::RegisterHandlers() {
  // Gives the facade ownership of each handler under the numeric value of its message id. A new
  // message type needs a line here as well as its enumerator.
  auto add = [this](UIMessageType id, std::unique_ptr<Daruvex::Message::MessageHandler> handler) {
    _facade->RegisterMessage(static_cast<int>(id), std::move(handler));
  };
  using T = UIMessageType;
  add(T::MOBILE_ACTION, std::make_unique<MsgMobileInputActionHandler>());
  add(T::QUERY_MOBILE_BUTTONS_GROUP, std::make_unique<MsgQueryMobileInputButtonsGroupHandler>());
  add(T::QUERY_CRAFT, std::make_unique<MsgQueryCraftHandler>());
  add(T::CHANGE_MOBILE_BUTTONS_GROUP, std::make_unique<MsgChangeMobileInputButtonsGroupHandler>());
  add(T::BEGIN_CG, std::make_unique<MsgBeginCGHandler>());
  add(T::END_CG, std::make_unique<MsgEndCGHandler>());
  add(T::SKIP_CG, std::make_unique<MsgSkipCGHandler>());
  add(T::SPEAK_WORDS, std::make_unique<MsgSpeakWordsHandler>());
  add(T::DISPLAY_STAGE_NAME, std::make_unique<MsgDisplayStageNameHandler>());
  add(T::QUERY_TASK, std::make_unique<MsgQueryTaskHandler>());
  add(T::FINISH_TASK, std::make_unique<MsgFinishTaskHandler>());
  add(T::QUERY_HINT, std::make_unique<MsgQueryHintHandler>());
  add(T::BEGIN_BULLET_TIME, std::make_unique<MsgBeginBulletTimeHandler>());
  add(T::END_BULLET_TIME, std::make_unique<MsgEndBulletTimeHandler>());
  add(T::ENTER_SELECT_STAGE, std::make_unique<MsgEnterSelectStageHandler>());
  add(T::COMBAT_RESULT, std::make_unique<MsgCombatResultHandler>());
  add(T::SPLASH_COMPLETED, std::make_unique<MsgSplashCompletedHandler>());
  add(T::ENTER_STAGE, std::make_unique<MsgEnterStageHandler>());
  add(T::OPEN_GUIDE, std::make_unique<MsgOpenGuideHandler>());
  add(T::FINISH_GUIDE, std::make_unique<MsgFinishGuideHandler>());
  add(T::UPDATE_CRAFT_HP, std::make_unique<MsgUpdateCraftHPHandler>());
  add(T::DISPLAY_TELESCOPE, std::make_unique<MsgDisplayTelescopeHandler>());
}

void UIFacadeComponent::OnFrame() {
  // Both loads are settled before the facade updates, so the screens closed or opened after a
  // failure are already in place for this frame's update. The facade is null when no canvas was
  // set, hence the check.
  SettleSelectStageLoad();
  SettleStageLoad();
  if (_facade) _facade->OnUpdate();
}

namespace {
void ReportSelectStageLoadFailed() {
  engine::Log::Error("ENTER_SELECT_STAGE: the scene 'SelectStage' did not load; a new request tries again");
}

void ReturnToStageSelection(int stageIdx) {
  engine::Log::Error("ENTER_STAGE: the stage scene with build index " + std::to_string(stageIdx) +
                     " did not load; back to the stage selection");
  // Either screen may not have been built, so each is looked up and skipped on its own.
  if (Daruvex::UI::View* loading = Daruvex::UI::View::Get(static_cast<int>(UIType::VIEW_LOADING))) loading->Close();
  if (Daruvex::UI::View* selection = Daruvex::UI::View::Get(static_cast<int>(UIType::VIEW_SELECT_STAGE))) {
    selection->Open(false);
  }
}
}  // namespace

bool UIFacadeComponent::SelectStageLoadPending() {
  // Settling first means that a load finished since the last frame no longer holds back the
  // request being made now.
  SettleSelectStageLoad();
  return _selectStageLoad != nullptr;
}

void UIFacadeComponent::SetSelectStageLoad(std::shared_ptr<const engine::SceneLoadOperation> load) {
  // Returns before the assignment, so a null load leaves _selectStageLoad as it was and blocks no
  // later request.
  if (load == nullptr) {
    ReportSelectStageLoadFailed();
    return;
  }
  _selectStageLoad = std::move(load);
  SettleSelectStageLoad();
}

void UIFacadeComponent::SettleSelectStageLoad() {
  if (_selectStageLoad == nullptr || !_selectStageLoad->IsDone()) return;
  if (_selectStageLoad->Failed()) ReportSelectStageLoadFailed();
  _selectStageLoad.reset();
}

void UIFacadeComponent::SetStageLoad(std::shared_ptr<const engine::SceneLoadOperation> load, int stageIdx) {
  _stageLoad = std::move(load);
  // Stored before SettleStageLoad runs, which needs the index for its report: a load of stage 3
  // that has already failed is logged with build index 3.
  _stageLoadIdx = stageIdx;
  if (_stageLoad == nullptr) {
    ReturnToStageSelection(stageIdx);
    return;
  }
  SettleStageLoad();
}

void UIFacadeComponent::SettleStageLoad() {
  if (_stageLoad == nullptr || !_stageLoad->IsDone()) return;
  const bool failed = _stageLoad->Failed();
  // Let go before the failure is handled, so one failed load is reported once even if opening the
  // selection leads back into this method.
  _stageLoad.reset();
  // Otherwise the loading screen would wait at "0%" for a scene that never comes.
  if (failed) ReturnToStageSelection(_stageLoadIdx);
}

void UIFacadeComponent::OnDestroy() {
  // The screens go before the facade they were registered with. Afterwards SendMsg drops messages
  // and OnFrame skips the update, since both check _facade.
  _views.clear();
  _facade.reset();
}

void UIFacadeComponent::SendMsg(Daruvex::Message::Message* msg) {
  if (msg == nullptr) return;
  if (!_facade) {
    engine::Log::Error("UIFacadeComponent: message " + std::to_string(msg->msgID) +
                       " sent before the UI was built; dropped");
    // The facade never sees a dropped message, so it has to be returned to its pool here, after
    // the log line has read its id.
    msg->Release();
    return;
  }
  // Listeners may read the message only during this call and must not keep the reference, because
  // the message goes back to its pool once it is handled.
  MessageSent.Invoke(*msg);
  _facade->SendMsg(msg);
}

engine::SceneObject* UIFacadeComponent::PlayerObject() {
  // A cached player that is gone reads as null and starts a new search. A failed search stores
  // null, so the next call searches again.
  if (engine::SceneObject* cached = _player.Get()) return cached;
  engine::SceneObject* found = GetWorld().FindWithTag(kPlayerTag);
  _player = engine::Ref<engine::SceneObject>(found);
  return found;
}

PlayerControls* UIFacadeComponent::Player() {
  engine::SceneObject* player = PlayerObject();
  return player != nullptr ? dynamic_cast<PlayerControls*>(ComponentAs<PlayerControls>(*player)) : nullptr;
}

void UIFacadeComponent::PlaySound(const engine::AssetRef<engine::AudioClip>& clip) {
  engine::AudioSource* source = _audioSource.Get();
  if (source == nullptr || !clip) return;
  source->PlayOneShot(clip);
}

void UIFacadeComponent::StopSounds() {
  // The main clip only: the screens' sounds are one-shots, and the one a button just played
  // (Enter closes the stage selection at once) must still be heard.
  if (engine::AudioSource* source = _audioSource.Get()) engine::AudioSystem::Of(GetWorld()).Stop(*source, false);
}
