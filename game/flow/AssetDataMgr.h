#pragma once
// The registry of the game's data assets, and the saved progress with the stage navigation on
// it. Sits in the start-up scene on an object that survives scene loads.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/pattern/Singleton.h"
#include "game/flow/FlowRecords.h"
#include "game/flow/GameAsset.h"
#include "game/flow/PersistentData.h"

class AssetShoot;
class AssetUI;
class AssetWeapon;
class StageData;

namespace engine {
class PreferencesStore;
}

class AssetDataMgr final : public Daruvex::Pattern::Singleton<AssetDataMgr> {
 public:
  std::vector<std::shared_ptr<AssetData>> assets;
  // The first stage (also the one a fresh record selects), the highest unlocked stage of a
  // fresh record, and the final stage. Stage indices are build indices, so the first is at least 1.
  int _initStageIdx = 0;
  int _initStageIdxReachable = 0;
  int _maxStageIdx = 0;

  void VisitFields(engine::FieldVisitor& v) override;

  // Fills the registry, enabling each asset, then checks the stage range against it.
  void OnCreate() override;
  // Loads the saved progress.
  void OnFirstFrame() override;

  // Null when nothing (or an empty slot) is registered under the type.
  GameAsset* Get(AssetDataType assetDataType) const;
  // Null also when the slot holds an asset of another class.
  AssetUI* GetAssetUI() const;
  AssetWeapon* GetAssetWeapon() const;
  AssetShoot* GetAssetShoot() const;
  // The selected stage's entry; null when there is none.
  StageData* GetStageData() const;

  // ---- Saved progress and stage navigation ----
  int StageIdx() const { return _persistentData.stageIdx; }
  int StageIdxReachable() const { return _persistentData.stageIdxReachable; }
  const PersistentData& GetPersistentData() const { return _persistentData; }

  // Reads the record: none stored gives a fresh one, saved at once; a faulty one is repaired
  // (see PersistentData::Parse), its text kept under PersistentData::asideKey (or asideKey-N
  // when an earlier repair kept one there), and saved.
  void Load();
  // Writes the whole record and flushes the store.
  void Save();
  bool IsFirstStage() const;
  bool IsFinalStage() const;
  bool IsLockedStage() const;
  void LastStage();
  void NextStage();
  void PassStage();
  // NONE, COUNT and other values outside the guides: false.
  bool IsGuided(GuideType guideType) const;
  // Such a value is reported and changes nothing.
  void FinishGuide(GuideType guideType);
  void SavePersistentDataInEditor() { Save(); }

 private:
  PersistentData::Bounds StageBounds() const;
  void CheckStageRange() const;
  static engine::PreferencesStore* Store();
  // The key under which a repaired record's text is kept: the first free one of asideKey,
  // asideKey-2, ..., or the one that holds that text already.
  static std::string AsideKeyFor(const engine::PreferencesStore& store, const std::string& text);

  std::map<AssetDataType, GameAsset*> _assets;
  PersistentData _persistentData;
};
