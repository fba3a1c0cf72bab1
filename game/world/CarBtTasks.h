#pragma once
// The behaviour-tree tasks that drive a car (CarActions.h, CarConditions.h): their registration
// under their document names. (The own car: FindOwn in OwnComponent.h.)
namespace engine {
class TypeRegistry;
}  // namespace engine

// The node classes under their names ("CarTravel", "Daruvex.AI.BT.InCarCrash") and their logic
// under the name + "Impl"; names already taken are left alone.
void RegisterCarBtTasks(engine::TypeRegistry& registry);
