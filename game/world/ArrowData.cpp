/*
 * Hands a marker entry's type and template to a visitor.
 */
#include "game/world/ArrowData.h"

void ArrowData::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "arrowType", arrowType);
  engine::VisitField(v, "arrowTemplate", arrowTemplate);
}
