#pragma once
// A bystander whose idle and panic animations are chosen in the editor.
#include "game/world/Npc.h"

class Civilian : public engine::CopyableComponent<Civilian, Npc> {
 public:
  CivilianDuty _dutyIdleType = CivilianDuty::IDLE;
  CivilianCombat _combatIdleType = CivilianCombat::FROZEN;
  bool _inited = false;

  // Writes the two animation choices once, on the first frame.
  void OnFrame() override;
  void VisitFields(engine::FieldVisitor& v) override;
};
