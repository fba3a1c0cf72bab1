/*
 * Wraps the inherited search with a combat stance, its speed and two markers.
 */
#include "game/world/MySearch.h"

void MySearchImpl::OnStart() {
  if (!_npc) return;
  _npc->Stand();
  _npc->DoCombat();
  speed = _npc->Speed();
  ShowMarker(ArrowType::CONFUSE);
  SearchImpl::OnStart();
}

void MySearchImpl::OnEnd() {
  ShowMarker(ArrowType::ENEMY);
  SearchImpl::OnEnd();
}
