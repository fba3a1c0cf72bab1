#pragma once
// A world with a file-backed preferences store whose disk writes are counted, and a manager
// made with chosen stage values (its fields are set before its creation hook runs). One at a
// time, as worlds are.
#include <string>

#include "engine/core/World.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/flow/AssetDataMgr.h"
#include "game/flow/AssetStage.h"
#include "tests/game/flow/FlowTestKit.h"

inline std::shared_ptr<AssetData> Slot(AssetDataType type, GameAsset* asset, std::string name = {}) {
  auto d = std::make_shared<AssetData>();
  d->assetDataType = type;
  d->asset = asset;
  d->assetObj = std::move(name);
  return d;
}

class ManagerWorld {
 public:
  ManagerWorld() : store(world.AddSystem<engine::PreferencesStore>(dir.Root() / "prefs.json")) {
    store.SetBeforeReplaceHook([this](const std::filesystem::path&) { ++writes; });
  }

  // A manager over `list`, created in a scene as content would make it.
  AssetDataMgr& MakeWith(std::vector<std::shared_ptr<AssetData>> list, int init, int reachable, int max) {
    engine::SceneObject& o = world.CreateObjectAsleep("Data", nullptr);
    AssetDataMgr& m = o.AddComponent<AssetDataMgr>();
    m.assets = std::move(list);
    m._initStageIdx = init;
    m._initStageIdxReachable = reachable;
    m._maxStageIdx = max;
    world.Awaken(o);
    return m;
  }

  // Stages init..max get entries; the record text is stored first when given.
  AssetDataMgr& MakeManager(int init, int reachable, int max, const std::string* stored = nullptr) {
    for (int i = init; i <= max; ++i) stages.stages.push_back(Entry(&StageData::stageIdx, i));
    if (stored != nullptr) store.SetString(PersistentData::key, *stored);
    return MakeWith({Slot(AssetDataType::Stage, &stages)}, init, reachable, max);
  }

  std::string Stored() const { return store.GetString(PersistentData::key); }

  TempDir dir;
  engine::World world;
  engine::PreferencesStore& store;
  AssetStage stages;
  int writes = 0;
};
