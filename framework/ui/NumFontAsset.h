#pragma once
// The ten digit pictures of a bitmap number font: the sprite of digit d at index d. A data
// asset document ({"type": "Daruvex.UI.NumFontAsset", "fields": {"numSprites": [...]}}) that
// number fonts name by path.
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/FieldVisitor.h"
#include "engine/render/Sprite.h"

namespace engine {
class AssetCache;
}

namespace Daruvex::UI {

struct NumFontAsset : public engine::Reflected {
  static constexpr const char* kTypeName = "Daruvex.UI.NumFontAsset";
  static constexpr int kDigits = 10;

  std::vector<engine::AssetRef<engine::Sprite>> numSprites = std::vector<engine::AssetRef<engine::Sprite>>(kDigits);

  // The sprite of `digit`; none when unset or missing from a short list.
  engine::Sprite* Sprite(int digit) const;
  void VisitFields(engine::FieldVisitor& v) override;
};

// Lets fields name number font assets by path.
void RegisterNumFontAssetLoader(engine::AssetCache& cache);

}  // namespace Daruvex::UI
