/*
 * Fills the type registry with what the game world's documents can name. Components and data types
 * are entered directly, one Register call for each class, while behaviour-tree tasks come in
 * through five helper functions that take the same registry. The function keeps no state of its
 * own and returns nothing, so the registry holds the whole result.
 */
#include "game/world/GameWorldTypes.h"

#include "engine/content/TypeRegistry.h"
#include "game/world/AIInfo.h"
#include "game/world/AnimParamsNpc.h"
#include "game/world/AnimParamsPlayer.h"
#include "game/world/Appearance.h"
#include "game/world/Arrow.h"
#include "game/world/ArrangePeople.h"
#include "game/world/ArrowData.h"
#include "game/world/ArrowMgr.h"
#include "game/world/BadGuy.h"
#include "game/world/Bullet.h"
#include "game/world/BulletHit.h"
#include "game/world/BulletHitAgent.h"
#include "game/world/BulletHitCharacters.h"
#include "game/world/BulletHitCutscenes.h"
#include "game/world/BulletHitProps.h"
#include "game/world/BulletHitRoles.h"
#include "game/world/BulletHitVehicle.h"
#include "game/world/BulletMgr.h"
#include "game/world/BulletTime.h"
#include "game/world/BulletHitMachines.h"
#include "game/world/Car.h"
#include "game/world/CarBtTasks.h"
#include "game/world/Civilian.h"
#include "game/world/Cover.h"
#include "game/world/FallAndDisappear.h"
#include "game/world/Fly.h"
#include "game/world/GameBtActions.h"
#include "game/world/GameBtConditions.h"
#include "game/world/GameMovementTaskTypes.h"
#include "game/world/Helicopter.h"
#include "game/world/HitFXMgr.h"
#include "game/world/Npc.h"
#include "game/world/Elevator.h"
#include "game/world/Pedestrian.h"
#include "game/world/PickUpTruck.h"
#include "game/world/RandomVehicle.h"
#include "game/world/RobberCar.h"
#include "game/world/Player.h"
#include "game/world/Player3rdData.h"
#include "game/world/PlayerInput.h"
#include "game/world/PlayerShotEffectWithNoSilencer.h"
#include "game/world/SMBBark.h"
#include "game/world/SMBFacing.h"
#include "game/world/SMBLinks.h"
#include "game/world/SMBRpg.h"
#include "game/world/SMBShooting.h"
#include "game/world/SMBVillainRelease.h"
#include "game/world/SelectableObject.h"
#include "game/world/Sensor.h"
#include "game/world/Shell.h"
#include "game/world/ShootData.h"
#include "game/world/SoundMaker.h"
#include "game/world/SpriteFX.h"
#include "game/world/StageConditions.h"
#include "game/world/Vehicle.h"
#include "game/world/Villain.h"
#include "game/world/WeaponData.h"

// A new component needs its header above and its own line here. The string is what ties a document
// to the class: the class can be renamed freely while the string stays, but a changed string no
// longer matches documents that hold the old one.
void RegisterGameWorldTypes(engine::TypeRegistry& registry) {
  registry.Register<AnimParamsNpc>("AnimParamsNpc");
  registry.Register<AnimParamsPlayer>("AnimParamsPlayer");
  registry.Register<WeaponData>("WeaponData");
  registry.Register<ShootData>("ShootData");
  registry.Register<AIInfo>("AIInfo");
  // Needed by FallAndDisappear too, which looks for an Npc on its own object at creation and does
  // nothing in its frames without one.
  registry.Register<Npc>("Npc");
  registry.Register<Civilian>("Civilian");
  registry.Register<Player>("Player");
  registry.Register<PlayerInput>("PlayerInput");
  registry.Register<Appearance>("Appearance");
  // Once created by name, a Cover exposes _iconRadius, _iconColor and coverStatus through its
  // VisitFields.
  registry.Register<Cover>("Cover");
  registry.Register<BulletMgr>("BulletMgr");
  registry.Register<Bullet>("Bullet");
  registry.Register<Shell>("Shell");
  registry.Register<PlayerShotEffectWithNoSilencer>("PlayerShotEffectWithNoSilencer");
  registry.Register<BulletHit>("BulletHit");
  // Several hit reactions share a header, so a class name here need not match an include:
  // BulletHitJack, for one, has no header of that name in the list above.
  registry.Register<BulletHitAgent>("BulletHitAgent");
  registry.Register<BulletHitAgentSimple>("BulletHitAgentSimple");
  registry.Register<BulletHitBossHelicopterDriver>("BulletHitBossHelicopterDriver");
  registry.Register<BulletHitHostageVillain>("BulletHitHostageVillain");
  registry.Register<BulletHitJack>("BulletHitJack");
  registry.Register<BulletHitVehicle>("BulletHitVehicle");
  registry.Register<BulletHitBadGuy>("BulletHitBadGuy");
  registry.Register<BulletHitHostage>("BulletHitHostage");
  registry.Register<BulletHitBus>("BulletHitBus");
  registry.Register<BulletHitHostageVillainRange>("BulletHitHostageVillainRange");
  registry.Register<BulletHitAlexCar>("BulletHitAlexCar");
  registry.Register<BulletHitAlexGlass>("BulletHitAlexGlass");
  registry.Register<BulletHitBomb>("BulletHitBomb");
  registry.Register<BulletHitBossHelicopter>("BulletHitBossHelicopter");
  registry.Register<BulletHitEarthMound>("BulletHitEarthMound");
  registry.Register<BulletHitMoneyBag>("BulletHitMoneyBag");
  registry.Register<BulletHitPlayCG>("BulletHitPlayCG");
  registry.Register<BulletHitSecurityEye>("BulletHitSecurityEye");
  // An entry stands for one class and not for those built on it: Helicopter calls into Vehicle as
  // its base and still has a line of its own.
  registry.Register<Vehicle>("Vehicle");
  registry.Register<Helicopter>("Helicopter");
  registry.Register<PickUpTruck>("PickUpTruck");
  registry.Register<Car>("Car");
  registry.Register<RobberCar>("RobberCar");
  // Elevator extends Agent, which is not entered here itself; its Agent fields are visited through
  // Elevator's own VisitFields.
  registry.Register<Elevator>("Elevator");
  registry.Register<RandomVehicle>("RandomVehicle");
  registry.Register<BulletHitHydrant>("BulletHitHydrant");
  registry.Register<BulletHitOilTruck>("BulletHitOilTruck");
  // The partner of Elevator above: this reaction marks the last strike on the glass, and both
  // names are needed for a document to set up the pair.
  registry.Register<BulletHitElevator>("BulletHitElevator");
  registry.Register<HitFXData>("HitFXData");
  registry.Register<HitFXMgr>("HitFXMgr");
  registry.Register<SpriteFX>("SpriteFX");
  // As with the hit reactions, most of these names differ from their headers, so look in the SMB
  // includes as a group when tracing one.
  registry.Register<SMBAim>("SMBAim");
  registry.Register<SMBBark>("SMBBark");
  registry.Register<SMBCombat>("SMBCombat");
  registry.Register<SMBCoverShoot>("SMBCoverShoot");
  registry.Register<SMBCoverShootPistol>("SMBCoverShootPistol");
  registry.Register<SMBJump>("SMBJump");
  registry.Register<SMBLadder>("SMBLadder");
  registry.Register<SMBReloadRpg>("SMBReloadRpg");
  registry.Register<SMBRpgEnd>("SMBRpgEnd");
  registry.Register<SMBRpgStart>("SMBRpgStart");
  registry.Register<SMBShoot>("SMBShoot");
  registry.Register<SMBShootLayer>("SMBShootLayer");
  registry.Register<SMBTurnToMove>("SMBTurnToMove");
  registry.Register<SMBTurnToTarget>("SMBTurnToTarget");
  registry.Register<SMBVillainRelease>("SMBVillainRelease");
  registry.Register<BulletTime>("BulletTime");
  registry.Register<Player3rdData>("Player3rdData");
  // Sight, Smell and Hear are entered singly, while Sensor, whose header is included above, gets
  // no entry.
  registry.Register<Sight>("Sight");
  registry.Register<Smell>("Smell");
  registry.Register<Hear>("Hear");
  registry.Register<SoundMaker>("SoundMaker");
  registry.Register<SelectableObject>("SelectableObject");
  registry.Register<BadGuy>("BadGuy");
  registry.Register<Villain>("Villain");
  registry.Register<Pedestrian>("Pedestrian");
  registry.Register<FallAndDisappear>("FallAndDisappear");
  registry.Register<ArrowData>("ArrowData");
  registry.Register<ArrowMgr>("ArrowMgr");
  registry.Register<Arrow>("Arrow");
  // Adds the nine tasks from MyDogWalkTo to MyWander.
  RegisterGameMovementTaskTypes(registry);
  // Helicopter fetches a Fly from its own object on its first frame and disables it when hit, so a
  // flying helicopter's document names both.
  registry.Register<Fly>("Fly");
  registry.Register<ArrangePeople>("ArrangePeople");
  // This function and the next live in Daruvex::AI::BT, hence the qualified calls; the other
  // helpers are global.
  Daruvex::AI::BT::RegisterStageConditions(registry);
  // A condition name that is already taken keeps its earlier entry, so on a clash the order of the
  // calls decides which type a document gets.
  Daruvex::AI::BT::RegisterGameBtConditions(registry);
  // The same rule holds for the twelve action names.
  RegisterGameBtActions(registry);
  // Car tasks have their own function, so they are not found in the list in GameBtActions.cpp.
  RegisterCarBtTasks(registry);
}
