/*
 * Shows one stage at a time and lets the player step through the others. Open, OnClickLast and
 * OnClickNext end in Display, which reads the current stage from AssetDataMgr, fills the widgets
 * and sets which buttons respond. The description is typed by _seq, which PrintStageDesc replaces
 * on each refresh and Close ends. The click handlers do not test the lock or the ends of the list
 * themselves; they rely on the interactable state Display gives the buttons.
 */
#include "game/flow/screens/ViewSelectStage.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/platform/AppServices.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/flow/AssetDataMgr.h"
#include "game/flow/AssetUI.h"
#include "game/flow/StageData.h"
#include "game/flow/UIFacadeComponent.h"
#include "game/flow/messages/UIMessages.h"
#include "game/flow/screens/ScreenElements.h"

namespace {

// `from` must not be empty: it would match at each position and the loop would not end. The search
// resumes behind the inserted text, so a replacement is not scanned again.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
    s.replace(at, from.size(), to);
  }
}

void SetInteractable(engine::ui::Button* button, bool interactable) {
  if (button != nullptr) button->SetInteractable(interactable);
}

}  // namespace

ViewSelectStage::ViewSelectStage(int uiID) : View(uiID) {}

ViewSelectStage::~ViewSelectStage() { _seq.Kill(); }

void ViewSelectStage::Init() {
  View::Init();
  engine::SceneObject* root = UIRoot();
  _stageName = engine::Ref<engine::ui::Text>(FindElement<engine::ui::Text>(root, "Stage/Name/Text"));
  _stageDesc = engine::Ref<engine::ui::Text>(FindElement<engine::ui::Text>(root, "Stage/Desc"));
  _stageImg = engine::Ref<engine::ui::RawImage>(FindElement<engine::ui::RawImage>(root, "Stage/Picture"));
  _btnExit = engine::Ref<engine::ui::Button>(FindElement<engine::ui::Button>(root, "Buttons/BtnExit"));
  _btnLast = engine::Ref<engine::ui::Button>(FindElement<engine::ui::Button>(root, "Buttons/BtnLast"));
  _btnNext = engine::Ref<engine::ui::Button>(FindElement<engine::ui::Button>(root, "Buttons/BtnNext"));
  _btnHint = engine::Ref<engine::ui::Button>(FindElement<engine::ui::Button>(root, "Buttons/BtnHint"));
  _btnEnter = engine::Ref<engine::ui::Button>(FindElement<engine::ui::Button>(root, "Buttons/BtnEnter"));
  _lock = engine::Ref<engine::SceneObject>(FindElementObject(root, "Lock"));
  // Attached here and not in Open, so that reopening the view does not attach them again.
  Listen(_btnLast.Get(), this, &ViewSelectStage::OnClickLast);
  Listen(_btnNext.Get(), this, &ViewSelectStage::OnClickNext);
  Listen(_btnHint.Get(), this, &ViewSelectStage::OnClickHint);
  Listen(_btnEnter.Get(), this, &ViewSelectStage::OnClickEnter);
  Listen(_btnExit.Get(), this, &ViewSelectStage::OnClickExit);
}

void ViewSelectStage::Open(bool asLastSibling) {
  View::Open(asLastSibling);
  SetShown(UIRoot(), true);
  PlayUISound(&AssetUI::selectStageSound);
  Display();
}

void ViewSelectStage::Close() {
  View::Close();
  SetShown(UIRoot(), false);
  if (UIFacadeComponent* ui = UIFacadeComponent::Instance()) ui->StopSounds();
  _seq.Kill();
}

void ViewSelectStage::Display() {
  AssetDataMgr* data = AssetDataMgr::Instance();
  if (data == nullptr) {
    engine::Log::Error("ViewSelectStage: no AssetDataMgr; the stage selection shows nothing");
    return;
  }
  const StageData* stage = data->GetStageData();
  // A missing stage does not end the method: name, picture and description are emptied so that
  // nothing of the previous stage stays, and the buttons are still set from the registry.
  if (stage == nullptr) {
    engine::Log::Error("ViewSelectStage: no stage data for stage " + std::to_string(data->StageIdx()));
  }
  if (engine::ui::Text* name = _stageName.Get()) name->SetText(stage != nullptr ? stage->stageName : std::string());
  if (engine::ui::RawImage* picture = _stageImg.Get()) {
    picture->SetTexture(stage != nullptr ? stage->stagePicture.Get() : nullptr);
  }
  PrintStageDesc(stage != nullptr ? stage->stageDesc : std::string());

  const bool locked = data->IsLockedStage();
  SetShown(_lock.Get(), locked);
  SetInteractable(_btnHint.Get(), !locked);
  SetInteractable(_btnEnter.Get(), !locked);
  SetInteractable(_btnLast.Get(), !data->IsFirstStage());
  SetInteractable(_btnNext.Get(), !data->IsFinalStage());

  Daruvex::UI::View* hint = View::Get(static_cast<int>(UIType::VIEW_HINT));
  if (hint != nullptr && hint->Active()) hint->Close();
}

std::string ViewSelectStage::ExpandEscapes(const std::string& words) {
  std::string s = words;
  ReplaceAll(s, "\\n", "\n");
  ReplaceAll(s, "\\u3000", "\u3000");
  ReplaceAll(s, "\\u00a0", "\u00a0");
  return s;
}

// Steps from lead byte to lead byte. "A", U+3000 and U+1F600 take 1, 3 and 4 bytes and count 1 + 1
// + 2 = 4 units, which TypingDuration turns into 0.4 seconds.
int ViewSelectStage::Utf16Length(const std::string& text) {
  int units = 0;
  for (std::size_t i = 0; i < text.size();) {
    // Made unsigned first: where char is signed, a byte such as 0xE3 would be negative and pass
    // for ASCII below.
    const auto c = static_cast<std::uint8_t>(text[i]);
    // The high bits of the lead byte give the length: 0xE3 >> 4 is 0xE, so 3 bytes. A byte that
    // fits no pattern counts as 1, so the loop always advances.
    const int bytes = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // Code points beyond the basic plane take a surrogate pair.
    units += bytes == 4 ? 2 : 1;
    i += static_cast<std::size_t>(bytes);
  }
  return units;
}

void ViewSelectStage::PrintStageDesc(const std::string& words) {
  // The old typing must end before the text is emptied, or it would go on writing into it. The
  // fresh handle keeps DescSequence from returning the old sequence when there is nothing to type.
  _seq.Kill();
  _seq = engine::SequenceHandle();
  engine::ui::Text* desc = _stageDesc.Get();
  if (desc != nullptr) desc->SetText(std::string());
  if (words.empty() || desc == nullptr) return;
  const std::string text = ExpandEscapes(words);
  _seq = engine::Tweens::Sequence();
  _seq.AppendInterval(kTypingDelay);
  engine::TweenHandle typing = engine::UiTweens::Type(*desc, text, TypingDuration(text), true);
  // LINEAR keeps the pace even: 20 units take 2 seconds, after the 0.2 second pause.
  typing.SetEase(engine::Ease::LINEAR);
  _seq.Append(typing);
}

void ViewSelectStage::OnClickLast() {
  PlayUISound(&AssetUI::normalButtonSound);
  if (AssetDataMgr* data = AssetDataMgr::Instance()) data->LastStage();
  Display();
}

void ViewSelectStage::OnClickNext() {
  PlayUISound(&AssetUI::normalButtonSound);
  if (AssetDataMgr* data = AssetDataMgr::Instance()) data->NextStage();
  Display();
}

void ViewSelectStage::OnClickHint() {
  PlayUISound(&AssetUI::normalButtonSound);
  Daruvex::UI::View* hint = View::Get(static_cast<int>(UIType::VIEW_HINT));
  if (hint == nullptr) return;
  if (hint->Active()) {
    hint->Close();
  } else {
    hint->Open(false);
  }
}

void ViewSelectStage::OnClickEnter() {
  PlayUISound(&AssetUI::enterStageSound);
  SendUIMessage(MsgEnterStage::pool.Get());
}

void ViewSelectStage::OnClickExit() {
  PlayUISound(&AssetUI::normalButtonSound);
  if (engine::AppServices* app = engine::AppServices::Current()) app->RequestQuit();
}
