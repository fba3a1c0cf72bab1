#include "game/world/Vehicle.h"

void Vehicle::VisitFields(engine::FieldVisitor& v) {
  Agent::VisitFields(v);
  engine::VisitField(v, "hp", hp);
  engine::VisitField(v, "maxHP", maxHP);
}
