#pragma once
// Resources of the current world's content library: documents by resource path, and template
// objects as inactive instances kept for the run, one per path.
#include <map>
#include <string>

#include "framework/ai/BTResources.h"

namespace Daruvex::AI::BT {

class ContentBTResources final : public BTResources {
 public:
  std::shared_ptr<const BehaviorTreeAsset> LoadBTAsset(std::string_view resourcePath) override;
  engine::Ref<engine::SceneObject> LoadTemplate(std::string_view resourcePath) override;

 private:
  std::map<std::string, engine::Ref<engine::SceneObject>, std::less<>> templates_;
};

}  // namespace Daruvex::AI::BT
