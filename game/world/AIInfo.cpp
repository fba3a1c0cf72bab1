/*
 * Passes each designer field to the visitor under a name that is spelled like the member itself.
 */
#include "game/world/AIInfo.h"

void AIInfo::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "readyToCovers", readyToCovers);
  engine::VisitField(v, "patrolPath", patrolPath);
  engine::VisitField(v, "fixedWanderCenter", fixedWanderCenter);
  engine::VisitField(v, "shootTime", shootTime);
  engine::VisitField(v, "maxShootDistance", maxShootDistance);
}
