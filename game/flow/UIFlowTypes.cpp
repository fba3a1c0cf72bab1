#include "game/flow/UIFlowTypes.h"

#include "engine/assets/AssetCache.h"
#include "engine/assets/MediaAssetLoaders.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/TypeRegistry.h"
#include "game/flow/Global.h"
#include "game/flow/PlayerTaskMgr.h"
#include "game/flow/UIFacadeComponent.h"

void RegisterUIFlowTypes(engine::TypeRegistry& registry) {
  registry.Register<UIFacadeComponent>("UIFacadeComponent");
  registry.Register<Global>("Global");
  registry.Register<PlayerTaskMgr>("PlayerTaskMgr");
}

void InstallUIFlowAssets(engine::World& world) {
  engine::AssetCache& cache = engine::AssetCache::Of(world);
  engine::MediaAssetLoaders::Register(cache);
  engine::RegisterAudioAssetLoaders(cache);
}
