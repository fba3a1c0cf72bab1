/*
 * Hands the two enum choices to the animation parameters as plain floats, so renumbering either
 * enum changes which animation a choice picks.
 */
#include "game/world/Civilian.h"

void Civilian::OnFrame() {
  if (_inited) return;
  SetFloat(&AnimParamsNpc::civilianDutyParamID, static_cast<float>(_dutyIdleType));
  SetFloat(&AnimParamsNpc::civilianCombatParamID, static_cast<float>(_combatIdleType));
  _inited = true;
}

void Civilian::VisitFields(engine::FieldVisitor& v) {
  Npc::VisitFields(v);
  engine::VisitField(v, "_dutyIdleType", _dutyIdleType);
  engine::VisitField(v, "_combatIdleType", _combatIdleType);
}
