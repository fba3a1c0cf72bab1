/*
 * Shows the outcome of a fight and leads back to the stage selection. Open clears both panels and
 * disarms the timer, so DisplayCombatResult has to follow it: that call picks the panel, records
 * whether the stage was passed and arms the timer. OnUpdate idles until the timer has run out,
 * then brings up the prompt and waits for a tap. The slide and the pulse are separate tweens, both
 * stopped in Close.
 */
#include "game/flow/screens/ViewCombatResult.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/AssetCombatResult.h"
#include "game/flow/AssetDataMgr.h"
#include "game/flow/AssetUI.h"
#include "game/flow/UIFacadeComponent.h"
#include "game/flow/messages/UIMessages.h"
#include "game/flow/screens/ScreenElements.h"

namespace {

engine::ui::RectTransform* RectOf(engine::ui::RawImage* image) {
  return image != nullptr ? image->GetSceneObject().GetComponent<engine::ui::RectTransform>() : nullptr;
}

// The (0, 0) for a missing title is never used as a target, since ShowPanel returns before moving
// a title it cannot find.
engine::Vector2 PlaceOf(engine::ui::RawImage* image) {
  engine::ui::RectTransform* rect = RectOf(image);
  return rect != nullptr ? rect->AnchoredPosition() : engine::Vector2(0.0f, 0.0f);
}

const CombatResultData* ResultText(CombatResultType type) {
  AssetDataMgr* data = AssetDataMgr::Instance();
  auto* results = data != nullptr ? dynamic_cast<AssetCombatResult*>(data->Get(AssetDataType::CombatResult)) : nullptr;
  return results != nullptr ? results->Get(type) : nullptr;
}

}  // namespace

ViewCombatResult::ViewCombatResult(int uiID) : View(uiID) {}

ViewCombatResult::~ViewCombatResult() {
  slide_.Kill();
  pulse_.Kill();
}

void ViewCombatResult::Init() {
  View::Init();
  engine::SceneObject* root = UIRoot();
  _success = engine::Ref<engine::SceneObject>(FindElementObject(root, "Success"));
  _failure = engine::Ref<engine::SceneObject>(FindElementObject(root, "Failure"));
  _imgSuccess =
      engine::Ref<engine::ui::RawImage>(FindElement<engine::ui::RawImage>(root, "Success/WordsBack/WordsFront"));
  _imgFailure =
      engine::Ref<engine::ui::RawImage>(FindElement<engine::ui::RawImage>(root, "Failure/WordsBack/WordsFront"));
  _failureDesc = engine::Ref<engine::ui::Text>(FindElement<engine::ui::Text>(root, "Failure/Desc"));
  _pressAnyKey = engine::Ref<engine::ui::RawImage>(FindElement<engine::ui::RawImage>(root, "PressAnyKey"));
  // Read once here: taken later, during a slide, the position would be somewhere on the way and
  // the title would drift from its place.
  successHome_ = PlaceOf(_imgSuccess.Get());
  failureHome_ = PlaceOf(_imgFailure.Get());
}

void ViewCombatResult::Open(bool asLastSibling) {
  View::Open(asLastSibling);
  SetShown(UIRoot(), true);
  pulse_.Kill();
  SetShown(ObjectOf(_pressAnyKey.Get()), false);
  SetShown(_success.Get(), false);
  SetShown(_failure.Get(), false);
  _enterSelectStageTimer = 0.0f;
}

void ViewCombatResult::Close() {
  View::Close();
  SetShown(UIRoot(), false);
  if (UIFacadeComponent* ui = UIFacadeComponent::Instance()) ui->StopSounds();
  pulse_.Kill();
  slide_.Kill();
  SetShown(ObjectOf(_pressAnyKey.Get()), false);
}

void ViewCombatResult::ShowPanel(bool success) {
  SetShown(_success.Get(), success);
  SetShown(_failure.Get(), !success);
  slide_.Kill();
  engine::ui::RectTransform* title = RectOf(success ? _imgSuccess.Get() : _imgFailure.Get());
  if (title == nullptr) return;
  const engine::Vector2 home = success ? successHome_ : failureHome_;
  // A title at home at x = 40 starts at -460 and reaches 40 in 0.3 s; y stays as it was.
  title->SetAnchoredPosition(engine::Vector2(home.x - kTitleSlide, home.y));
  slide_ = engine::UiTweens::AnchorPosX(*title, home.x, kTitleTime);
  slide_.SetEase(engine::Ease::FLASH);
}

void ViewCombatResult::DisplayCombatResult(CombatResultType type) {
  // The timer stays unarmed for NONE, so neither the prompt nor a tap has any effect.
  if (type == CombatResultType::NONE) return;
  if (type == CombatResultType::SUCCESS) {
    ShowPanel(true);
    PlayUISound(&AssetUI::successSound);
    _stagePassed = true;
  } else {
    // The flow controller has reported a failure without a text.
    const CombatResultData* result = ResultText(type);
    ShowPanel(false);
    if (engine::ui::Text* desc = _failureDesc.Get()) desc->SetText(result != nullptr ? result->desc : std::string());
    PlayUISound(&AssetUI::failureSound);
    _stagePassed = false;
  }
  // Arming comes last and for both outcomes. A result at 20 s accepts taps from 23 s on.
  _enterSelectStageTimer = engine::Time::TimeSinceSceneLoad() + _enterSelectStageDelay;
}

void ViewCombatResult::OnUpdate() {
  if (_enterSelectStageTimer == 0.0f || engine::Time::TimeSinceSceneLoad() < _enterSelectStageTimer) return;
  engine::ui::RawImage* prompt = _pressAnyKey.Get();
  // The prompt's own active flag serves as the "already started" mark, so the pulse is set up once
  // and not on every frame.
  if (prompt != nullptr && !prompt->GetSceneObject().ActiveSelf()) {
    SetShown(&prompt->GetSceneObject(), true);
    engine::Color c = prompt->GetColor();
    // An earlier pulse may have been stopped half faded, so the alpha is put back to 1 first. The
    // fade then runs 2 s down and 2 s up, without end.
    c.a = 1.0f;
    prompt->SetColor(c);
    pulse_.Kill();
    pulse_ = engine::UiTweens::Fade(*prompt, 0.0f, 2.0f);
    pulse_.SetLoops(-1, engine::LoopMode::YOYO);
  }
  // Kept outside the prompt's block, so a template without a prompt can still be left by a tap.
  if (PrimaryPointerReleased()) {
    MsgEnterSelectStage* msg = MsgEnterSelectStage::pool.Get();
    msg->stagePassed = _stagePassed;
    msg->returnFromCombat = true;
    SendUIMessage(msg);
  }
}
