#pragma once
// Resources of the current world's content library: documents by resource path, and the held
// (never running) original of a template document.

#include "framework/ai/BTResources.h"

namespace Daruvex::AI::BT {

class ContentBTResources final : public BTResources {
 public:
  std::shared_ptr<const BehaviorTreeAsset> LoadBTAsset(std::string_view resourcePath) override;
  engine::Ref<engine::SceneObject> LoadTemplate(std::string_view resourcePath) override;
};

}  // namespace Daruvex::AI::BT
