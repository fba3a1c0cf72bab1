/*
 * Plays one sequence on Open: the stamp goes from the start scale to its own and fades in over 3
 * seconds, is held for 2, and the completion at 5 seconds sends MsgSplashCompleted. Init must run
 * before Open, because it saves the scale and alpha that Open overwrites with the start values and
 * then tweens back to.
 */
#include "game/flow/screens/ViewSplash.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/flow/UIFacadeComponent.h"
#include "game/flow/messages/UIMessages.h"
#include "game/flow/screens/ScreenElements.h"

ViewSplash::ViewSplash(int uiID) : View(uiID) {}

// The completion callback captures this, so the sequence must not outlive the view.
ViewSplash::~ViewSplash() { seq_.Kill(); }

void ViewSplash::Init() {
  View::Init();
  _stamp = engine::Ref<engine::ui::RawImage>(FindElement<engine::ui::RawImage>(UIRoot(), "Stamp"));
  if (engine::ui::RawImage* stamp = _stamp.Get()) {
    stampScale_ = stamp->GetTransform().LocalScale();
    stampAlpha_ = stamp->material.color.a;
  }
}

void ViewSplash::Open(bool asLastSibling) {
  View::Open(asLastSibling);
  SetShown(UIRoot(), true);
  seq_.Kill();
  seq_ = engine::Tweens::Sequence();
  if (engine::ui::RawImage* stamp = _stamp.Get()) {
    // An absolute start scale, not a multiple of stampScale_.
    stamp->GetTransform().SetLocalScale(engine::Vector3(3.0f, 3.0f, 1.0f));
    stamp->material.color.a = 0.0f;
    seq_.Append(engine::Tweens::Scale(stamp->GetTransform(), stampScale_, kStampTime));
    seq_.Join(engine::UiTweens::FadeMaterial(*stamp, stampAlpha_, kStampTime));
  } else {
    // Without a stamp the splash still takes its time, so the flow goes on.
    seq_.AppendInterval(kStampTime);
  }
  seq_.AppendInterval(kHoldTime);
  seq_.OnComplete([this] { SplashCompleted(); });
}

void ViewSplash::Close() {
  View::Close();
  SetShown(UIRoot(), false);
}

void ViewSplash::SplashCompleted() {
  UIFacadeComponent* ui = UIFacadeComponent::Instance();
  if (ui == nullptr) return;
  ui->SendMsg(MsgSplashCompleted::pool.Get());
}
