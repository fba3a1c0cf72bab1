/*
 * Builds the registry of assets by type at creation, then checks the configured stage numbers
 * against the registry and the build list. Problems found on the way are logged and the start goes
 * on. Saved progress is loaded later, on the first frame. The typed getters narrow what Get
 * returns by dynamic cast, and GetStageData joins the saved stage index with the stage asset.
 */
#include "game/flow/AssetDataMgr.h"

#include <string>

#include "engine/assets/ContentAssets.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "game/flow/AssetShoot.h"
#include "game/flow/AssetStage.h"
#include "game/flow/AssetTable.h"
#include "game/flow/AssetUI.h"
#include "game/flow/AssetWeapon.h"
#include "game/flow/NullableList.h"

namespace {

// Scenes that must stay outside the stage range: loading one as a stage breaks the flow.
constexpr const char* kMenuScenes[] = {"MainMenu", "SelectStage"};

}  // namespace

void AssetDataMgr::VisitFields(engine::FieldVisitor& v) {
  VisitNullableList(v, "assets", assets);
  engine::VisitField(v, "_initStageIdx", _initStageIdx);
  engine::VisitField(v, "_initStageIdxReachable", _initStageIdxReachable);
  engine::VisitField(v, "_maxStageIdx", _maxStageIdx);
}

void AssetDataMgr::OnCreate() {
  Singleton::OnCreate();
  _assets.clear();
  engine::ContentLibrary* library = engine::ContentLibrary::Current();
  for (std::size_t i = 0; i < assets.size(); ++i) {
    const std::string at = "AssetDataMgr.assets[" + std::to_string(i) + "]";
    const std::shared_ptr<AssetData>& entry = assets[i];
    if (!entry) {
      engine::Log::Error(at + " is empty; skipped");
      continue;
    }
    GameAsset* asset = entry->asset;
    // A directly set asset wins; the name is looked up only when the pointer is null.
    if (asset == nullptr && !entry->assetObj.empty()) {
      if (library == nullptr) {
        engine::Log::Error(at + ": no content library to load the asset '" + entry->assetObj + "' from");
      } else if ((asset = engine::ContentAssets::DataAsset<GameAsset>(*library, entry->assetObj)) == nullptr) {
        engine::Log::Error(at + ": '" + entry->assetObj + "' is not a data asset of the game");
      }
    }
    // A null asset still takes its key, so Get returns null for that type and a later entry of the
    // same type is turned away as a duplicate. The first entry stays, since emplace does not
    // overwrite.
    if (!_assets.emplace(entry->assetDataType, asset).second) {
      engine::Log::Error(at + " registers " + asset_table::KeyName(entry->assetDataType) + " a second time; skipped");
      continue;
    }
    // Comes after registration, so an entry turned away above is not enabled by it.
    if (asset != nullptr) asset->OnEnable();
  }
  // Has to follow the loop, because it looks the stage asset up in the registry just filled.
  CheckStageRange();
}

void AssetDataMgr::OnFirstFrame() { Load(); }

GameAsset* AssetDataMgr::Get(AssetDataType assetDataType) const {
  auto it = _assets.find(assetDataType);
  return it == _assets.end() ? nullptr : it->second;
}

AssetUI* AssetDataMgr::GetAssetUI() const { return dynamic_cast<AssetUI*>(Get(AssetDataType::UI)); }
AssetWeapon* AssetDataMgr::GetAssetWeapon() const { return dynamic_cast<AssetWeapon*>(Get(AssetDataType::WEAPON)); }
AssetShoot* AssetDataMgr::GetAssetShoot() const { return dynamic_cast<AssetShoot*>(Get(AssetDataType::SHOOT)); }

StageData* AssetDataMgr::GetStageData() const {
  const auto* stages = dynamic_cast<AssetStage*>(Get(AssetDataType::Stage));
  return stages != nullptr ? stages->Get(StageIdx()) : nullptr;
}

PersistentData::Bounds AssetDataMgr::StageBounds() const {
  PersistentData::Bounds b;
  b.firstStage = std::max(1, _initStageIdx);
  b.lastStage = std::max(b.firstStage, _maxStageIdx);
  b.freshReachable = _initStageIdxReachable;
  return b;
}

void AssetDataMgr::CheckStageRange() const {
  const std::string range = std::to_string(_initStageIdx) + ".." + std::to_string(_maxStageIdx);
  if (_initStageIdx < 1 || _maxStageIdx < _initStageIdx) {
    engine::Log::Error("AssetDataMgr: the stage range " + range +
                       " is not valid (the first stage is at least 1, the final one not below it)");
  }
  // Compares the configured numbers, not the corrected ones: with 2..5, an unlocked stage of 2 or
  // 5 passes, while 1 or 6 is reported.
  if (_initStageIdxReachable < _initStageIdx || _initStageIdxReachable > _maxStageIdx) {
    engine::Log::Error("AssetDataMgr: the unlocked stage " + std::to_string(_initStageIdxReachable) +
                       " of a fresh record is outside the stage range " + range);
  }
  // The corrected bounds keep both loops at index 1 or above and give them at least one stage to
  // check, even after the range was reported as not valid. The messages still print the configured
  // range.
  const PersistentData::Bounds b = StageBounds();
  if (const auto* stages = dynamic_cast<AssetStage*>(Get(AssetDataType::Stage))) {
    for (int idx = b.firstStage; idx <= b.lastStage; ++idx) {
      if (stages->Get(idx) == nullptr) {
        engine::Log::Error("AssetDataMgr: stage " + std::to_string(idx) + " of the range " + range +
                           " has no entry in AssetStage");
      }
    }
  } else {
    engine::Log::Error("AssetDataMgr: no stage asset is registered under Stage");
  }
  engine::ContentLibrary* library = engine::ContentLibrary::Current();
  if (library == nullptr) return;
  const engine::BuildList& build = library->Build();
  for (int idx = b.firstStage; idx <= b.lastStage; ++idx) {
    const std::string& scene = build.SceneName(idx);
    if (scene.empty()) {
      engine::Log::Error("AssetDataMgr: stage " + std::to_string(idx) + " has no scene at that build index");
      continue;
    }
    for (const char* menu : kMenuScenes) {
      if (scene == menu) {
        engine::Log::Error("AssetDataMgr: stage " + std::to_string(idx) + " is the menu scene '" + scene + "'");
      }
    }
  }
}
