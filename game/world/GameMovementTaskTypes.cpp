#include "game/world/GameMovementTaskTypes.h"

#include "engine/content/TypeRegistry.h"
#include "game/world/MyDogWalkTo.h"
#include "game/world/MyGuard.h"
#include "game/world/MyPatrol.h"
#include "game/world/MySearch.h"
#include "game/world/MySeek.h"
#include "game/world/MySeekRandom.h"
#include "game/world/MySeekSound.h"
#include "game/world/MyWalkTo.h"
#include "game/world/MyWander.h"

namespace {
// A node and its logic class, so that a document naming the logic as a task is told it is not one.
template <class Node, class Logic>
void Add(engine::TypeRegistry& registry, const char* node, const char* logic) {
  if (!registry.Contains(node)) registry.Register<Node>(node);
  if (!registry.Contains(logic)) registry.Register<Logic>(logic);
}
}  // namespace

void RegisterGameMovementTaskTypes(engine::TypeRegistry& registry) {
  Add<MyDogWalkTo, MyDogWalkToImpl>(registry, "MyDogWalkTo", "MyDogWalkToImpl");
  Add<MyGuard, MyGuardImpl>(registry, "MyGuard", "MyGuardImpl");
  Add<MyPatrol, MyPatrolImpl>(registry, "MyPatrol", "MyPatrolImpl");
  Add<MySearch, MySearchImpl>(registry, "MySearch", "MySearchImpl");
  Add<MySeek, MySeekImpl>(registry, "MySeek", "MySeekImpl");
  Add<MySeekRandom, MySeekRandomImpl>(registry, "MySeekRandom", "MySeekRandomImpl");
  Add<MySeekSound, MySeekSoundImpl>(registry, "MySeekSound", "MySeekSoundImpl");
  Add<MyWalkTo, MyWalkToImpl>(registry, "MyWalkTo", "MyWalkToImpl");
  Add<MyWander, MyWanderImpl>(registry, "MyWander", "MyWanderImpl");
}
