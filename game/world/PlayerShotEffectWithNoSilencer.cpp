/*
 * Spreads the alarm of one shot: a single random wait, then one pass over the listed characters.
 */
#include "game/world/PlayerShotEffectWithNoSilencer.h"

#include "engine/math/Random.h"
#include "game/world/Civilian.h"
#include "game/world/Npc.h"

void PlayerShotEffectWithNoSilencer::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "affectedNpc", affectedNpc);
  engine::VisitField(v, "resultTarget", resultTarget);
  engine::VisitField(v, "minDelay", minDelay);
  engine::VisitField(v, "maxDelay", maxDelay);
}

engine::Routine AffectNpcForShot(PlayerShotEffectWithNoSilencer shotEffect) {
  co_await engine::WaitSeconds{engine::Random::Shared().Range(shotEffect.minDelay, shotEffect.maxDelay)};
  for (const engine::Ref<Npc>& ref : shotEffect.affectedNpc) {
    Npc* npc = ref.Get();
    // Checked after the wait, so a character that vanished or left duty during the delay is passed
    // over.
    if (npc == nullptr || npc->agentState != AgentState::DUTY) continue;
    // Set first, so DoCombat starts with the target already in place.
    npc->target = shotEffect.resultTarget;
    if (dynamic_cast<Civilian*>(npc) != nullptr) npc->DoCombat();
  }
}
