#include "game/world/GameBtActions.h"

#include <string>

#include "engine/content/TypeRegistry.h"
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

namespace {
// The node under its name and its logic class under the name with "Impl".
template <class Node, class Impl>
void Add(engine::TypeRegistry& registry, const std::string& name) {
  if (!registry.Contains(name)) registry.Register<Node>(name);
  if (const std::string impl = name + "Impl"; !registry.Contains(impl)) registry.Register<Impl>(impl);
}
}  // namespace

void RegisterGameBtActions(engine::TypeRegistry& registry) {
  Add<CallNpc, CallNpcImpl>(registry, "CallNpc");
  Add<CombatResult, CombatResultImpl>(registry, "CombatResult");
  Add<FinishTask, FinishTaskImpl>(registry, "FinishTask");
  Add<Guide, GuideImpl>(registry, "Guide");
  Add<LookAt, LookAtImpl>(registry, "LookAt");
  Add<LookAtAlertman, LookAtAlertmanImpl>(registry, "LookAtAlertman");
  Add<MakeAlert, MakeAlertImpl>(registry, "MakeAlert");
  Add<MyAction1, MyAction1Impl>(registry, "MyAction1");
  Add<MyDogWait, MyDogWaitImpl>(registry, "MyDogWait");
  Add<MyShoot, MyShootImpl>(registry, "MyShoot");
  Add<MyShootSingle, MyShootSingleImpl>(registry, "MyShootSingle");
  Add<Throw, ThrowImpl>(registry, "Throw");
}
