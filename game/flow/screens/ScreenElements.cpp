#include "game/flow/screens/ScreenElements.h"

#include <filesystem>
#include <optional>

#include "engine/content/ContentLibrary.h"
#include "game/flow/AssetUI.h"
#include "game/flow/UIFacadeComponent.h"

void PlayUISound(std::string AssetUI::*clip) {
  UIFacadeComponent* ui = UIFacadeComponent::Instance();
  if (ui == nullptr || ui->GetAssetUI() == nullptr) return;
  ui->PlaySound(ui->GetAssetUI()->*clip);
}

std::string ContentPathOf(const std::string& mediaPath) {
  engine::ContentLibrary* library = engine::ContentLibrary::Current();
  if (library == nullptr || mediaPath.empty() || std::filesystem::path(mediaPath).has_extension()) return mediaPath;
  const std::optional<std::filesystem::path> file = library->ResourceFile(mediaPath);
  if (!file) return mediaPath;
  return std::filesystem::relative(*file, library->Root()).generic_string();
}
