#pragma once
// The behaviour-tree tasks that drive a car (CarActions.h, CarConditions.h): their registration
// under their document names and what they share.
#include <string_view>

class Car;
namespace engine {
class TypeRegistry;
class World;
}  // namespace engine
namespace Daruvex::AI::BT {
class TaskImplBase;
}

// The node classes under their names ("CarTravel", "Daruvex.AI.BT.InCarCrash") and their logic
// under the name + "Impl"; names already taken are left alone.
void RegisterCarBtTasks(engine::TypeRegistry& registry);

namespace carbt {

// The Car of the tree's own object; null, with one error naming the task, when there is none.
Car* OwnCar(const Daruvex::AI::BT::TaskImplBase& task, std::string_view taskName);
// The world of the tree's own object; null without one.
engine::World* WorldOf(const Daruvex::AI::BT::TaskImplBase& task);

}  // namespace carbt
