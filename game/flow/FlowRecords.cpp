/*
 * Names each record's fields for a visitor, which decides what to do with them.
 */
#include "game/flow/FlowRecords.h"

void RoleData::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "roleType", roleType);
  engine::VisitField(v, "name", name);
  engine::VisitField(v, "head", head);
}

void UIData::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "uiType", uiType);
  // `template` is a C++ keyword, so the member carries an underscore that the visited name drops.
  engine::VisitField(v, "template", template_);
}

void CombatResultData::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "combatResultType", combatResultType);
  engine::VisitField(v, "desc", desc);
}

void Data::VisitFields(engine::FieldVisitor& v) { engine::VisitField(v, "a", a); }

void AssetData::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "assetDataType", assetDataType);
  // The `asset` pointer is not visited; a visitor sees the type and the name.
  engine::VisitField(v, "assetObj", assetObj);
}
