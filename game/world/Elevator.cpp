/*
 * Passes the hole references to visitors after the Agent fields, and seeds the list of holes on
 * the first frame.
 */
#include "game/world/Elevator.h"

#include "engine/core/Transform.h"

void Elevator::OnFirstFrame() {
  // An unset firstShotHole adds no entry.
  if (firstShotHole) holes.push_back(firstShotHole);
}

void Elevator::VisitFields(engine::FieldVisitor& v) {
  Agent::VisitFields(v);
  engine::VisitField(v, "firstShotHole", firstShotHole);
  engine::VisitField(v, "secondShotHole", secondShotHole);
  engine::VisitField(v, "holes", holes);
}
