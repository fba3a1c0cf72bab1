#pragma once
// Who hears an unsilenced shot of the player: after a short random delay, the listed characters on
// duty get the target (normally the player), and civilians among them panic.
//
//   StartRoutine(AffectNpcForShot(shotEffect));  // after each shot without silencer
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Agent;
class Npc;

class PlayerShotEffectWithNoSilencer : public engine::Reflected {
 public:
  std::vector<engine::Ref<Npc>> affectedNpc;
  engine::Ref<Agent> resultTarget;
  float minDelay = 0.1f;  // seconds of game time
  float maxDelay = 0.5f;

  void VisitFields(engine::FieldVisitor& v) override;
};

// The alarm, as a routine of its starter; it works on its own copy of the record.
engine::Routine AffectNpcForShot(PlayerShotEffectWithNoSilencer shotEffect);
