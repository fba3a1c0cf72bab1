/*
 * Ties each action class to a string through one RegisterLogicTask call per class.
 * RegisterGameWorldTypes runs this after the conditions are entered.
 */
#include "game/world/GameBtActions.h"

#include "engine/content/TypeRegistry.h"
#include "framework/ai/FrameworkBtTypes.h"
#include "game/world/CallNpc.h"
#include "game/world/CombatResult.h"
#include "game/world/FinishTask.h"
#include "game/world/Guide.h"
#include "game/world/LookAt.h"
#include "game/world/LookAtAlertman.h"
#include "game/world/MakeAlert.h"
#include "game/world/MyAction1.h"
#include "game/world/MyDogWait.h"
#include "game/world/MyShoot.h"
#include "game/world/MyShootSingle.h"
#include "game/world/Throw.h"

// A new action needs its header above and a line here. The strings are literals, so renaming a
// class leaves its document name as it was. Unlike the conditions, these names carry no namespace
// prefix, and the using line is there because the helper lives in Daruvex::AI::BT.
void RegisterGameBtActions(engine::TypeRegistry& registry) {
  using Daruvex::AI::BT::RegisterLogicTask;
  RegisterLogicTask<CallNpc>(registry, "CallNpc");
  RegisterLogicTask<CombatResult>(registry, "CombatResult");
  RegisterLogicTask<FinishTask>(registry, "FinishTask");
  RegisterLogicTask<Guide>(registry, "Guide");
  RegisterLogicTask<LookAt>(registry, "LookAt");
  RegisterLogicTask<LookAtAlertman>(registry, "LookAtAlertman");
  RegisterLogicTask<MakeAlert>(registry, "MakeAlert");
  RegisterLogicTask<MyAction1>(registry, "MyAction1");
  RegisterLogicTask<MyDogWait>(registry, "MyDogWait");
  RegisterLogicTask<MyShoot>(registry, "MyShoot");
  RegisterLogicTask<MyShootSingle>(registry, "MyShootSingle");
  RegisterLogicTask<Throw>(registry, "Throw");
}
