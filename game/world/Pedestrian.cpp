#include "game/world/Pedestrian.h"

void Pedestrian::OnTriggerEnter(engine::Collider&) {
  // A body falling into a trigger is no escape: a shot pedestrian must not count as got away.
  if (agentState == AgentState::HIT) return;
  agentState = AgentState::ESCAPED;
  CloseAI();
  Stop();  // his agent is off: he stands where he got away, not walking on the spot
}
