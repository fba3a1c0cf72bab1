/*
 * Fills the inherited patrol's waypoints when there are none, then sets pose, duty and speed
 * before starting it.
 */
#include "game/world/MyPatrol.h"

#include "engine/core/Transform.h"

void MyPatrolImpl::OnStart() {
  if (!_npc) return;
  if (waypoints.empty()) {
    for (const engine::Ref<engine::Transform>& point : _npc->aiInfo.patrolPath) {
      Daruvex::AI::BT::SharedSceneObject waypoint;
      const engine::Transform* t = point.Get();
      // A missing path point becomes an empty waypoint, so the list keeps the path's length and
      // order.
      waypoint.SetValue(t != nullptr ? engine::Ref<engine::SceneObject>(&t->GetSceneObject()) : nullptr);
      waypoints.push_back(waypoint);
    }
  }
  _npc->Stand();
  _npc->DoDuty();
  _npc->cover = nullptr;
  speed = _npc->Speed();
  PatrolImpl::OnStart();
}
