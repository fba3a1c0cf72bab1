#include "game/world/CarBtTasks.h"

#include <string>
#include <type_traits>
#include <utility>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/ai/TaskImplBase.h"
#include "game/world/Car.h"
#include "game/world/CarActions.h"
#include "game/world/CarConditions.h"

namespace {
// The node under its name and its logic, which carries the parameters, under the name + "Impl".
template <class Node>
void Add(engine::TypeRegistry& registry, const std::string& name) {
  using Impl = std::remove_reference_t<decltype(*std::declval<Node&>().taskParams)>;
  if (!registry.Contains(name)) registry.Register<Node>(name);
  if (!registry.Contains(name + "Impl")) registry.Register<Impl>(name + "Impl");
}
}  // namespace

void RegisterCarBtTasks(engine::TypeRegistry& registry) {
  Add<CarTravel>(registry, "CarTravel");
  Add<CarWait>(registry, "CarWait");
  Add<CarCrash>(registry, "CarCrash");
  Add<Daruvex::AI::BT::InCarCrash>(registry, "Daruvex.AI.BT.InCarCrash");
  Add<Daruvex::AI::BT::IsCarDriverDead>(registry, "Daruvex.AI.BT.IsCarDriverDead");
  Add<Daruvex::AI::BT::IsCarTooClose>(registry, "Daruvex.AI.BT.IsCarTooClose");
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
