/*
 * Enters the game flow's manager, assets and records in the type registry, each under a string
 * equal to its class name.
 */
#include "game/flow/GameFlowTypes.h"

#include "engine/content/TypeRegistry.h"
#include "game/flow/AssetCombatResult.h"
#include "game/flow/AssetDataMgr.h"
#include "game/flow/AssetRole.h"
#include "game/flow/AssetShoot.h"
#include "game/flow/AssetStage.h"
#include "game/flow/AssetUI.h"
#include "game/flow/AssetWeapon.h"

void RegisterGameFlowTypes(engine::TypeRegistry& registry) {
  // The string does not follow the class: renaming the class alone keeps the document name, while
  // changing the string changes the name that documents have to use.
  registry.Register<AssetDataMgr>("AssetDataMgr");
  registry.Register<AssetWeapon>("AssetWeapon");
  registry.Register<AssetShoot>("AssetShoot");
  registry.Register<AssetUI>("AssetUI");
  registry.Register<AssetRole>("AssetRole");
  registry.Register<AssetStage>("AssetStage");
  registry.Register<AssetCombatResult>("AssetCombatResult");
  registry.Register<AssetData>("AssetData");
  registry.Register<StageData>("StageData");
  registry.Register<TaskData>("TaskData");
  registry.Register<RoleData>("RoleData");
  registry.Register<UIData>("UIData");
  registry.Register<CombatResultData>("CombatResultData");
  registry.Register<Data>("Data");
  registry.Register<PersistentData>("PersistentData");
}
