#pragma once
// A debug switch on a character: selecting it shows or hides its sight and smell volumes (and with
// them the highlight of what they sense). Nothing in the game calls Select; input or debug tools
// bind to it.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Npc;

class SelectableObject final : public engine::CopyableComponent<SelectableObject> {
 public:
  engine::Ref<Npc> _npc;
  bool selected = false;
  bool _displaySensor = true;
  // Editor flags no code reads.
  uint32_t _layermask = 0;
  bool _displayName = false;
  bool _displayDistance = false;

  // Flips `selected`; with _displaySensor, the character's volumes show while it is selected.
  void Select();

  void VisitFields(engine::FieldVisitor& v) override;
};
