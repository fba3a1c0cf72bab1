/*
 * Passes each field of the shoot data to a visitor under its own name.
 */
#include "game/world/ShootData.h"

void ShootData::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "weaponType", weaponType);
  engine::VisitField(v, "coverStatus", coverStatus);
  engine::VisitField(v, "minCD", minCD);
  engine::VisitField(v, "maxCD", maxCD);
  engine::VisitField(v, "shootNormalizedTimes", shootNormalizedTimes);
}
