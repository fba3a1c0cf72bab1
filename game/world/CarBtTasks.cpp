/*
 * Ties the car's three actions and three conditions to the names that tree documents use, so a
 * changed string no longer matches documents holding the old one. The conditions carry their
 * namespace in the name.
 */
#include "game/world/CarBtTasks.h"

#include "engine/content/TypeRegistry.h"
#include "framework/ai/FrameworkBtTypes.h"
#include "game/world/CarActions.h"
#include "game/world/CarConditions.h"

void RegisterCarBtTasks(engine::TypeRegistry& registry) {
  using Daruvex::AI::BT::RegisterLogicTask;
  RegisterLogicTask<CarTravel>(registry, "CarTravel");
  RegisterLogicTask<CarWait>(registry, "CarWait");
  RegisterLogicTask<CarCrash>(registry, "CarCrash");
  RegisterLogicTask<Daruvex::AI::BT::InCarCrash>(registry, "Daruvex.AI.BT.InCarCrash");
  RegisterLogicTask<Daruvex::AI::BT::IsCarDriverDead>(registry, "Daruvex.AI.BT.IsCarDriverDead");
  RegisterLogicTask<Daruvex::AI::BT::IsCarTooClose>(registry, "Daruvex.AI.BT.IsCarTooClose");
}
