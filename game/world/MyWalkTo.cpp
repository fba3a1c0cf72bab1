#include "game/world/MyWalkTo.h"

void MyWalkToImpl::OnStart() {
  if (!_npc) return;
  _npc->Stand();
  _npc->DoDuty();
  speed = _npc->Speed();
  StartSeeking();
}

void MyWalkToImpl::OnArrived() {
  NpcSeekImpl::OnArrived();
  // Npc::CoverStatus reads NONE for a target that is no cover point.
  if (_npc) _npc->cover = TargetObject();
}
