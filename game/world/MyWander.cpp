/*
 * Settles pose, state, cover and speed before the stock wander starts.
 */
#include "game/world/MyWander.h"

void MyWanderImpl::OnStart() {
  if (!_npc) return;
  fixedCenter = _npc->aiInfo.fixedWanderCenter;
  _npc->Stand();
  _npc->DoDuty();
  _npc->cover = nullptr;
  speed = _npc->Speed();
  WanderImpl::OnStart();
}
