#pragma once
// What a benchmark of the game's own actors stands on: every run-time type their templates name,
// the game's content with its media loaders, and the data registry with the fight's tables and a
// bullet manager on an object that is awakened by the caller once it has added what it needs.
#include <filesystem>
#include <memory>
#include <utility>

#include "engine/animation/AnimationTypes.h"
#include "engine/assets/AssetCache.h"
#include "engine/assets/MediaAssetLoaders.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "framework/ai/FrameworkBtTypes.h"
#include "framework/ai/locomotion/LocomotionTypes.h"
#include "framework/foundation/FoundationTypes.h"
#include "framework/motion/MotionTypes.h"
#include "game/flow/AssetDataMgr.h"
#include "game/flow/GameFlowTypes.h"
#include "game/flow/UIFlowTypes.h"
#include "game/world/BulletMgr.h"
#include "game/world/GameWorldTypes.h"

namespace bench {

// The registry filled once as the executable fills it for a stage: content templates name their
// components' types there.
inline engine::TypeRegistry& GameTypes() {
  static engine::TypeRegistry& types = []() -> engine::TypeRegistry& {
    engine::TypeRegistry& t = engine::TypeRegistry::Global();
    engine::RegisterRenderTypes(t);
    engine::RegisterAnimationTypes(t);
    engine::RegisterAudioTypes(t);
    engine::RegisterPhysicsTypes(t);
    engine::RegisterNavigationTypes(t);
    engine::ui::RegisterUiTypes(t);
    Daruvex::RegisterFoundationTypes(t);
    Daruvex::AI::BT::RegisterFrameworkBtTypes(t);
    Daruvex::AI::Locomotion::RegisterLocomotionTypes(t);
    Daruvex::RegisterMotionTypes(t);
    RegisterGameWorldTypes(t);
    RegisterGameFlowTypes(t);
    RegisterUIFlowTypes(t);
    return t;
  }();
  return types;
}

// The game's content on `world`; returns the library for instancing templates.
inline engine::ContentLibrary& AddGameContent(engine::World& world) {
  world.AddSystem<engine::PreferencesStore>(std::filesystem::path());
  auto& content =
      world.AddSystem<engine::ContentLibrary>(world, std::filesystem::path(VORLAT_SOURCE_DIR) / "content", GameTypes());
  content.InstallFallbackCloner();
  engine::RegisterAudioAssetLoaders(engine::AssetCache::Of(world));
  engine::MediaAssetLoaders::Register(engine::AssetCache::Of(world));
  content.Build();
  return content;
}

// A sleeping "Managers" object with the data registry (weapons, shots, stages) and a bullet manager.
inline engine::SceneObject& AddGameManagers(engine::World& world) {
  engine::SceneObject& managers = world.CreateObjectAsleep("Managers", nullptr);
  auto& data = managers.AddComponent<AssetDataMgr>();
  for (auto [type, name] : {std::pair{AssetDataType::WEAPON, "AssetWeapon"}, std::pair{AssetDataType::SHOOT, "AssetShoot"},
                            std::pair{AssetDataType::Stage, "AssetStage"}}) {
    auto entry = std::make_shared<AssetData>();
    entry->assetDataType = type;
    entry->assetObj = name;
    data.assets.push_back(entry);
  }
  data._initStageIdx = data._initStageIdxReachable = 1;
  data._maxStageIdx = 13;
  managers.AddComponent<BulletMgr>();
  return managers;
}

}  // namespace bench
