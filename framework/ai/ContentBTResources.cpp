/*
 * Answers resource requests from the current content library, looked up anew on each call, and
 * gives null when there is none.
 */
#include "framework/ai/ContentBTResources.h"

#include <filesystem>
#include <optional>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "framework/ai/BehaviorTreeAsset.h"

namespace Daruvex::AI::BT {

std::shared_ptr<const BehaviorTreeAsset> ContentBTResources::LoadBTAsset(std::string_view resourcePath) {
  engine::ContentLibrary* content = engine::ContentLibrary::Current();
  if (content == nullptr) return nullptr;
  std::optional<std::string> text = content->LoadResourceText(resourcePath);
  if (!text) return nullptr;
  // Each call makes a new asset that holds only the text; building a live tree is left to
  // Deserialize.
  auto asset = std::make_shared<BehaviorTreeAsset>(std::move(*text));
  // The name serves messages only, so text without a known file still loads, and its problems are
  // logged without a location.
  if (std::optional<std::filesystem::path> file = content->ResourceFile(resourcePath)) asset->SetDocumentName(file->string());
  return asset;
}

engine::Ref<engine::SceneObject> ContentBTResources::LoadTemplate(std::string_view resourcePath) {
  engine::ContentLibrary* content = engine::ContentLibrary::Current();
  return content != nullptr ? engine::Ref<engine::SceneObject>(content->ResourceTemplateObject(resourcePath)) : nullptr;
}

}  // namespace Daruvex::AI::BT
