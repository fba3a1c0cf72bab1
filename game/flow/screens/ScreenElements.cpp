#include "game/flow/screens/ScreenElements.h"

#include "game/flow/AssetUI.h"
#include "game/flow/UIFacadeComponent.h"

void PlayUISound(engine::AssetRef<engine::AudioClip> AssetUI::*clip) {
  UIFacadeComponent* ui = UIFacadeComponent::Instance();
  if (ui == nullptr || ui->GetAssetUI() == nullptr) return;
  ui->PlaySound(ui->GetAssetUI()->*clip);
}

