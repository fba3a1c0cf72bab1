/*
 * Toggles a character's selection and passes the new state on to its sight and smell volumes.
 */
#include "game/world/SelectableObject.h"

#include "game/world/Npc.h"
#include "game/world/Sensor.h"

void SelectableObject::Select() {
  // Flipped before the early returns, so `selected` changes even when no volume can be shown.
  selected = !selected;
  if (!_displaySensor) return;
  Npc* character = _npc.Get();
  if (character == nullptr) return;
  if (Sight* sight = character->sight.Get()) sight->DisplaySensor(selected);
  if (Smell* smell = character->smell.Get()) smell->DisplaySensor(selected);
}

void SelectableObject::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "_npc", _npc);
  engine::VisitField(v, "selected", selected);
  engine::VisitField(v, "_displaySensor", _displaySensor);
  v.VisitLayerMask("_layermask", _layermask);
  engine::VisitField(v, "_displayName", _displayName);
  engine::VisitField(v, "_displayDistance", _displayDistance);
}
