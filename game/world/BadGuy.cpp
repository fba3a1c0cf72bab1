/*
 * Marks the bus HIT, either at once through Bomb or by a per-frame wait that starts once the mate
 * has been hit.
 */
#include "game/world/BadGuy.h"

#include "engine/core/World.h"

void BadGuy::Bomb() {
  if (Npc* b = bus.Get()) b->agentState = AgentState::HIT;
}

void BadGuy::OnFrame() {
  Npc* b = bus.Get();
  const BadGuy* m = mate.Get();
  if (b == nullptr || b->agentState == AgentState::HIT || agentState == AgentState::HIT) return;
  if (m == nullptr || m->agentState != AgentState::HIT) return;
  // With the mate hit at 12.0, the bus turns HIT on the first frame from about 12.3.
  if (GetWorld().GetClock().TimeSinceSceneLoad() - m->deadTimer >= bombDelayTime) b->agentState = AgentState::HIT;
}

void BadGuy::VisitFields(engine::FieldVisitor& v) {
  Npc::VisitFields(v);
  engine::VisitField(v, "deadTimer", deadTimer);
  engine::VisitField(v, "mate", mate);
  engine::VisitField(v, "bus", bus);
}
