#include "framework/ai/ContentBTResources.h"

#include "engine/content/ContentLibrary.h"
#include "framework/ai/BehaviorTreeAsset.h"

namespace Daruvex::AI::BT {

std::shared_ptr<const BehaviorTreeAsset> ContentBTResources::LoadBTAsset(std::string_view resourcePath) {
  engine::ContentLibrary* content = engine::ContentLibrary::Current();
  if (content == nullptr) return nullptr;
  std::optional<std::string> text = content->LoadResourceText(resourcePath);
  if (!text) return nullptr;
  return std::make_shared<BehaviorTreeAsset>(std::move(*text));
}

engine::Ref<engine::SceneObject> ContentBTResources::LoadTemplate(std::string_view resourcePath) {
  auto it = templates_.find(resourcePath);
  if (it != templates_.end() && it->second) return it->second;
  engine::ContentLibrary* content = engine::ContentLibrary::Current();
  if (content == nullptr) return {};
  engine::SceneObject* made = content->InstantiateResource(resourcePath);
  if (made == nullptr) return {};
  // A template is something to copy, not a live character.
  made->SetActive(false);
  made->GetWorld().KeepAcrossSceneLoads(*made);
  engine::Ref<engine::SceneObject> ref(made);
  templates_[std::string(resourcePath)] = ref;
  return ref;
}

}  // namespace Daruvex::AI::BT
