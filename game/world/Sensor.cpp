/*
 * Takes a sensor's default position and direction from its own object's transform, and visits the
 * shared fields.
 */
#include "game/world/Sensor.h"

#include "engine/core/Transform.h"
#include "game/world/Npc.h"

engine::Vector3 Sensor::GetSensorPos() const { return GetTransform().Position(); }

engine::Vector3 Sensor::GetSensorDir() const { return GetTransform().Forward(); }

void Sensor::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "active", active);
  engine::VisitField(v, "npc", npc);
}
