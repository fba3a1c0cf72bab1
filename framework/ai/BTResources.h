#pragma once
// Where the reader finds sub-tree documents ("BTAssets/<name>") and template objects ("1:" names).
// By default they come from the current world's content library; tests install a table of their own.
#include <memory>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Daruvex::AI::BT {

class BehaviorTreeAsset;

class BTResources {
 public:
  virtual ~BTResources() = default;
  // A source asset holding the document text and no live tree; null when there is none.
  virtual std::shared_ptr<const BehaviorTreeAsset> LoadBTAsset(std::string_view resourcePath) = 0;
  // A template object; empty when there is none.
  virtual engine::Ref<engine::SceneObject> LoadTemplate(std::string_view resourcePath) = 0;

  // The installed provider, else the content library's. Never null; not owned.
  static BTResources* Provider();
  static void SetProvider(BTResources* provider);
};

}  // namespace Daruvex::AI::BT
