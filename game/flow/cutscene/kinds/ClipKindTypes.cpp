/*
 * Ties each clip kind's asset type to the name that sequence documents use for it. The types come
 * from the stage headers and from SharedStepKinds.h, where a kind is only an alias built from a
 * set of steps. A new kind needs its header included above and its own line in the function below.
 */
#include "game/flow/cutscene/kinds/ClipKindTypes.h"

#include "engine/content/TypeRegistry.h"
#include "game/flow/cutscene/kinds/SharedStepKinds.h"
#include "game/flow/cutscene/kinds/Stage10Kinds.h"
#include "game/flow/cutscene/kinds/Stage12Kinds.h"
#include "game/flow/cutscene/kinds/Stage13Kinds.h"
#include "game/flow/cutscene/kinds/Stage1Kinds.h"
#include "game/flow/cutscene/kinds/Stage2Kinds.h"
#include "game/flow/cutscene/kinds/Stage4Kinds.h"
#include "game/flow/cutscene/kinds/Stage5Kinds.h"
#include "game/flow/cutscene/kinds/Stage6Kinds.h"
#include "game/flow/cutscene/kinds/Stage7Kinds.h"
#include "game/flow/cutscene/kinds/Stage9Kinds.h"
#include "game/flow/cutscene/kinds/TruckDead.h"

// Each string repeats its type's name, but the compiler does not check that the two agree: a
// mistyped string still builds and registers the asset under the wrong name.
void RegisterCutsceneClipKinds(engine::TypeRegistry& registry) {
  // In stage order.
  registry.Register<ClipAssetOpen1>("ClipAssetOpen1");
  registry.Register<ClipAssetHenryBossAppear>("ClipAssetHenryBossAppear");
  registry.Register<ClipAssetFrankDead>("ClipAssetFrankDead");
  registry.Register<ClipAssetBossKillHenry>("ClipAssetBossKillHenry");
  registry.Register<ClipAssetPlayerDead>("ClipAssetPlayerDead");
  // Runs the same steps as ClipAssetOpen1. The two are still separate types because each behaviour
  // alias has its own tag struct (Open1Kind, Open2Kind); without the tags both names would
  // register one and the same type.
  registry.Register<ClipAssetOpen2>("ClipAssetOpen2");
  registry.Register<ClipAssetSecurityEye>("ClipAssetSecurityEye");
  registry.Register<ClipAssetOpen3>("ClipAssetOpen3");
  registry.Register<ClipAssetOpen4>("ClipAssetOpen4");
  registry.Register<ClipAssetKillerDead>("ClipAssetKillerDead");
  registry.Register<ClipAssetKillerKillHenry>("ClipAssetKillerKillHenry");
  registry.Register<ClipAssetOpen5>("ClipAssetOpen5");
  registry.Register<ClipAssetPlayerShotDead>("ClipAssetPlayerShotDead");
  registry.Register<ClipAssetOpen6>("ClipAssetOpen6");
  registry.Register<ClipAssetAlexCheck>("ClipAssetAlexCheck");
  // Uses kTurnSteps, so unlike ClipAssetPlayerDead it reads no `finalVCam` and leaves no final
  // shot.
  registry.Register<ClipAssetAlexDead>("ClipAssetAlexDead");
  registry.Register<ClipAssetOpen7>("ClipAssetOpen7");
  registry.Register<ClipAssetBadGuiesDead>("ClipAssetBadGuiesDead");
  registry.Register<ClipAssetBusBomb>("ClipAssetBusBomb");
  registry.Register<ClipAssetOpen8>("ClipAssetOpen8");
  registry.Register<ClipAssetOpen9>("ClipAssetOpen9");
  registry.Register<ClipAssetTruckDead>("ClipAssetTruckDead");
  registry.Register<ClipAssetOpen10>("ClipAssetOpen10");
  registry.Register<ClipAssetBossCarDead>("ClipAssetBossCarDead");
  registry.Register<ClipAssetBossEscape>("ClipAssetBossEscape");
  registry.Register<ClipAssetHelicopterDead>("ClipAssetHelicopterDead");
  // Unlike the openings that use kOpeningSteps, this one also stops bullet time at graph start.
  registry.Register<ClipAssetOpen11>("ClipAssetOpen11");
  registry.Register<ClipAssetFail11>("ClipAssetFail11");
  registry.Register<ClipAssetSuccess11>("ClipAssetSuccess11");
  registry.Register<ClipAssetOpen12>("ClipAssetOpen12");
  registry.Register<ClipAssetBossDead>("ClipAssetBossDead");
  registry.Register<ClipAssetOpen13>("ClipAssetOpen13");
  registry.Register<ClipAssetEscape>("ClipAssetEscape");
  registry.Register<ClipAssetArrest>("ClipAssetArrest");
  registry.Register<ClipAssetRandomVehicles>("ClipAssetRandomVehicles");
}
