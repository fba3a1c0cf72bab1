#include "framework/ai/tasks/Patrol.h"

namespace Daruvex::AI::BT {

void PatrolImpl::OnStart() {
  NavMeshLocomotionImpl::OnStart();
  CopyTo(_patrol);
  _patrol.randomPatrol = randomPatrol;
  _patrol.waypointPauseDuration = waypointPauseDuration;
  _patrol.waypoints.clear();
  for (const SharedSceneObject& w : waypoints) {
    // An unresolved name reads as null: a missing waypoint is no place to walk to.
    if (engine::Ref<engine::SceneObject> o = w.Value()) _patrol.waypoints.push_back(o);
  }
  _patrol.onRest = [this] { OnRest(); };
  _patrol.onMove = [this] { OnMove(); };
  _patrol.OnStart();
}

void PatrolImpl::VisitFields(engine::FieldVisitor& v) {
  NavMeshLocomotionImpl::VisitFields(v);
  engine::VisitField(v, "randomPatrol", randomPatrol);
  engine::VisitField(v, "waypointPauseDuration", waypointPauseDuration);
  engine::VisitField(v, "waypoints", waypoints);
}

}  // namespace Daruvex::AI::BT
