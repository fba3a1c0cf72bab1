#include "game/world/GameWorldTypes.h"

#include "engine/content/TypeRegistry.h"
#include "game/world/AIInfo.h"
#include "game/world/AnimParamsNpc.h"
#include "game/world/AnimParamsPlayer.h"
#include "game/world/Appearance.h"
#include "game/world/ArrowMgr.h"
#include "game/world/Bullet.h"
#include "game/world/BulletHit.h"
#include "game/world/BulletMgr.h"
#include "game/world/BulletTime.h"
#include "game/world/Civilian.h"
#include "game/world/Cover.h"
#include "game/world/Npc.h"
#include "game/world/PlayerShotEffectWithNoSilencer.h"
#include "game/world/Sensor.h"
#include "game/world/Shell.h"
#include "game/world/ShootData.h"
#include "game/world/SoundMaker.h"
#include "game/world/WeaponData.h"

void RegisterGameWorldTypes(engine::TypeRegistry& registry) {
  registry.Register<AnimParamsNpc>("AnimParamsNpc");
  registry.Register<AnimParamsPlayer>("AnimParamsPlayer");
  registry.Register<WeaponData>("WeaponData");
  registry.Register<ShootData>("ShootData");
  registry.Register<AIInfo>("AIInfo");
  registry.Register<Npc>("Npc");
  registry.Register<Civilian>("Civilian");
  registry.Register<Appearance>("Appearance");
  registry.Register<Cover>("Cover");
  registry.Register<BulletMgr>("BulletMgr");
  registry.Register<Bullet>("Bullet");
  registry.Register<Shell>("Shell");
  registry.Register<PlayerShotEffectWithNoSilencer>("PlayerShotEffectWithNoSilencer");
  registry.Register<BulletHit>("BulletHit");
  registry.Register<BulletTime>("BulletTime");
  registry.Register<Sight>("Sight");
  registry.Register<Smell>("Smell");
  registry.Register<Hear>("Hear");
  registry.Register<SoundMaker>("SoundMaker");
  registry.Register<ArrowMgr>("ArrowMgr");
}
