#pragma once
// Shows one vehicle of a set at a time, drawn at random: all are hidden before the first frame,
// and each GetCar hides the one shown last and shows a new draw (possibly the same one again).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class RandomVehicle : public engine::CopyableComponent<RandomVehicle> {
 public:
  std::vector<engine::Ref<engine::SceneObject>> _vehicles;
  engine::Ref<engine::SceneObject> _preVehicle;  // the one shown last

  // The vehicle now shown; null with an empty list (or a drawn entry that is gone).
  engine::SceneObject* GetCar();

  void OnFirstFrame() override;
  void VisitFields(engine::FieldVisitor& v) override;
};
