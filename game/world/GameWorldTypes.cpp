#include "game/world/GameWorldTypes.h"

#include "engine/content/TypeRegistry.h"
#include "game/world/AIInfo.h"
#include "game/world/AnimParamsNpc.h"
#include "game/world/AnimParamsPlayer.h"
#include "game/world/ShootData.h"
#include "game/world/WeaponData.h"

void RegisterGameWorldTypes(engine::TypeRegistry& registry) {
  registry.Register<AnimParamsNpc>("AnimParamsNpc");
  registry.Register<AnimParamsPlayer>("AnimParamsPlayer");
  registry.Register<WeaponData>("WeaponData");
  registry.Register<ShootData>("ShootData");
  registry.Register<AIInfo>("AIInfo");
}
