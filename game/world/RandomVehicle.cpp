/*
 * Keeps at most one listed vehicle active by remembering the last one shown and hiding it before
 * the next draw.
 */
#include "game/world/RandomVehicle.h"

#include "engine/math/Random.h"

void RandomVehicle::OnFirstFrame() {
  for (const engine::Ref<engine::SceneObject>& v : _vehicles) {
    if (engine::SceneObject* o = v.Get()) o->SetActive(false);
  }
}

engine::SceneObject* RandomVehicle::GetCar() {
  if (_vehicles.empty()) return nullptr;
  // Hidden before the new one is shown; in the other order, drawing the same vehicle twice running
  // would leave it hidden.
  if (engine::SceneObject* previous = _preVehicle.Get()) previous->SetActive(false);
  const int pick = engine::Random::Shared().Range(0, static_cast<int>(_vehicles.size()));
  _preVehicle = _vehicles[static_cast<std::size_t>(pick)];
  engine::SceneObject* shown = _preVehicle.Get();
  if (shown != nullptr) shown->SetActive(true);
  return shown;
}

void RandomVehicle::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "_vehicles", _vehicles);
  engine::VisitField(v, "_preVehicle", _preVehicle);
}
