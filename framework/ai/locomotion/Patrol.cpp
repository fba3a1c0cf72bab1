/*
 * Alternates between walking to a waypoint and resting there. _waypointReachedTime tells the two
 * apart: -1 while walking, otherwise the game time of arrival. Once the pause has passed, OnUpdate
 * picks the next index, sends the agent there and goes back to walking.
 */
#include "framework/ai/locomotion/Patrol.h"

#include "engine/math/Random.h"
#include "engine/math/ScalarMath.h"
#include "engine/math/VectorMath.h"

namespace Daruvex::AI::Locomotion {

engine::Vector3 Patrol::Target() const {
  if (_waypointIndex >= 0 && _waypointIndex < static_cast<int>(waypoints.size())) {
    if (const engine::SceneObject* w = waypoints[static_cast<std::size_t>(_waypointIndex)].Get()) {
      return w->GetTransform().Position();
    }
  }
  // Covers index -1, when NearestWaypoint found nothing, and a waypoint whose object is gone.
  return AgentPosition();
}

int Patrol::NearestWaypoint() const {
  const engine::Vector3 self = AgentPosition();
  int nearest = -1;
  float best = engine::kInfinity;
  for (std::size_t i = 0; i < waypoints.size(); ++i) {
    const engine::SceneObject* w = waypoints[i].Get();
    if (w == nullptr) continue;
    const float d = engine::Distance(self, w->GetTransform().Position());
    // Strictly less, so of two equally near waypoints the earlier one is kept.
    if (d < best) {
      best = d;
      nearest = static_cast<int>(i);
    }
  }
  return nearest;
}

int Patrol::NextWaypoint() const {
  const int count = static_cast<int>(waypoints.size());
  // Wraps round: of 3 waypoints, index 2 leads to 0, and so does -1. The count must not be zero,
  // which OnUpdate checks before it gets here.
  if (!randomPatrol) return (_waypointIndex + 1) % count;
  // With a single waypoint the redraw loop below could never find a different index.
  if (count == 1) return 0;
  int next = _waypointIndex;
  while (next == _waypointIndex) next = engine::Random::Shared().Range(0, count);
  return next;
}

void Patrol::OnStart() {
  NavMeshLocomotion::OnStart();
  _waypointIndex = NearestWaypoint();
  _waypointReachedTime = -1.0f;
  SetDestination(Target());
  Raise(onMove);
}

LocomotionStatus Patrol::OnUpdate() {
  if (waypoints.empty()) return LocomotionStatus::FAILURE;
  if (HasArrived()) {
    const float now = GameTime();
    // True only in the first update after an arrival, so onRest is raised once per stop.
    if (_waypointReachedTime == -1.0f) {
      _waypointReachedTime = now;
      Raise(onRest);
    }
    // With a pause of 0 this holds at once, and onRest and onMove come in the same update.
    if (now >= _waypointReachedTime + waypointPauseDuration) {
      _waypointIndex = NextWaypoint();
      SetDestination(Target());
      Raise(onMove);
      _waypointReachedTime = -1.0f;
    }
  }
  UpdateNavMeshObstacle();
  return LocomotionStatus::RUNNING;
}

}  // namespace Daruvex::AI::Locomotion
