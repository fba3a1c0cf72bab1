/*
 * Enters nine movement tasks in the type registry, one call per class, each under its bare class
 * name. It is kept apart from the action list in GameBtActions.cpp, so a movement task belongs
 * here and not there.
 */
#include "game/world/GameMovementTaskTypes.h"

#include "engine/content/TypeRegistry.h"
#include "framework/ai/FrameworkBtTypes.h"
#include "game/world/MyDogWalkTo.h"
#include "game/world/MyGuard.h"
#include "game/world/MyPatrol.h"
#include "game/world/MySearch.h"
#include "game/world/MySeek.h"
#include "game/world/MySeekRandom.h"
#include "game/world/MySeekSound.h"
#include "game/world/MyWalkTo.h"
#include "game/world/MyWander.h"

void RegisterGameMovementTaskTypes(engine::TypeRegistry& registry) {
  using Daruvex::AI::BT::RegisterLogicTask;
  // MyDogWalkTo and MyWalkTo are separate entries; a document picks between them by name alone.
  RegisterLogicTask<MyDogWalkTo>(registry, "MyDogWalkTo");
  RegisterLogicTask<MyGuard>(registry, "MyGuard");
  RegisterLogicTask<MyPatrol>(registry, "MyPatrol");
  RegisterLogicTask<MySearch>(registry, "MySearch");
  RegisterLogicTask<MySeek>(registry, "MySeek");
  RegisterLogicTask<MySeekRandom>(registry, "MySeekRandom");
  RegisterLogicTask<MySeekSound>(registry, "MySeekSound");
  RegisterLogicTask<MyWalkTo>(registry, "MyWalkTo");
  RegisterLogicTask<MyWander>(registry, "MyWander");
}
