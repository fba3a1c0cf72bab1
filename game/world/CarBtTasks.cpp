#include "game/world/CarBtTasks.h"

#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/ai/FrameworkBtTypes.h"
#include "framework/ai/TaskImplBase.h"
#include "game/world/Car.h"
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

namespace carbt {

Car* OwnCar(const Daruvex::AI::BT::TaskImplBase& task, std::string_view taskName) {
  Car* car = task.GetComponent<Car>();
  if (car == nullptr) {
    const engine::SceneObject* self = task.GetSceneObject();
    engine::Log::Error(std::string(taskName) + ": '" + (self != nullptr ? self->Name() : std::string("<no object>")) +
                           "' has no Car: the task fails",
                       self);
  }
  return car;
}

engine::World* WorldOf(const Daruvex::AI::BT::TaskImplBase& task) {
  engine::SceneObject* self = task.GetSceneObject();
  return self != nullptr ? &self->GetWorld() : nullptr;
}

}  // namespace carbt
