/*
 * Looks up digit sprites by index and registers this asset type with the data asset loader under
 * its type name.
 */
#include "framework/ui/NumFontAsset.h"

#include "engine/assets/DataAssetLoader.h"

namespace Daruvex::UI {

engine::Sprite* NumFontAsset::Sprite(int digit) const {
  // The bound is the list's actual length, which loaded data can make differ from kDigits.
  if (digit < 0 || digit >= static_cast<int>(numSprites.size())) return nullptr;
  return numSprites[static_cast<std::size_t>(digit)].Get();
}

void NumFontAsset::VisitFields(engine::FieldVisitor& v) { engine::VisitField(v, "numSprites", numSprites); }

void RegisterNumFontAssetLoader(engine::AssetCache& cache) {
  engine::RegisterDataAssetLoader<NumFontAsset>(cache, NumFontAsset::kTypeName);
}

}  // namespace Daruvex::UI
