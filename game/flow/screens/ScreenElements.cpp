/*
 * Plays sounds and sends messages through the UI facade's single instance, coping with its
 * absence, and polls mouse and touch for a release.
 */
#include "game/flow/screens/ScreenElements.h"

#include "engine/input/Input.h"
#include "framework/foundation/message/Message.h"
#include "game/flow/AssetUI.h"
#include "game/flow/UIFacadeComponent.h"

// The caller names a member of AssetUI, such as &AssetUI::someClip; the clip is read only once the
// asset is known to exist.
void PlayUISound(engine::AssetRef<engine::AudioClip> AssetUI::*clip) {
  UIFacadeComponent* ui = UIFacadeComponent::Instance();
  if (ui == nullptr || ui->GetAssetUI() == nullptr) return;
  ui->PlaySound(ui->GetAssetUI()->*clip);
}


// Takes over the message: the caller must not use it afterwards, since it may already be back in
// its pool.
void SendUIMessage(Daruvex::Message::Message* msg) {
  if (msg == nullptr) return;
  if (UIFacadeComponent* ui = UIFacadeComponent::Instance()) {
    ui->SendMsg(msg);
  } else {
    msg->Release();
  }
}

bool PrimaryPointerReleased() {
  if (engine::Input::GetMouseButtonUp(0)) return true;
  // The count is checked first, so touch 0 is asked for only when there is one.
  return engine::Input::TouchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::ENDED;
}
