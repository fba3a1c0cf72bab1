#pragma once
// Walks the agent round its waypoints: the nearest first, then in order (or at random, never
// the one it stands at), pausing at each. Never ends by itself.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector.h"
#include "framework/ai/locomotion/NavMeshLocomotion.h"

namespace Daruvex::AI::Locomotion {

class Patrol : public NavMeshLocomotion {
 public:
  bool randomPatrol = false;
  float waypointPauseDuration = 0.0f;  // seconds of game time at each waypoint
  std::vector<engine::Ref<engine::SceneObject>> waypoints;
  std::function<void()> onRest;  // a waypoint was reached
  std::function<void()> onMove;  // the next waypoint was chosen (also at start)

  void OnStart() override;
  // RUNNING; FAILURE without waypoints.
  LocomotionStatus OnUpdate() override;
  void OnReset() override { NavMeshLocomotion::OnReset(); }

  // The current waypoint's position; where the agent stands when there is none.
  engine::Vector3 Target() const;
  int WaypointIndex() const { return _waypointIndex; }

 private:
  int NearestWaypoint() const;
  int NextWaypoint() const;

  int _waypointIndex = -1;
  float _waypointReachedTime = -1.0f;
};

}  // namespace Daruvex::AI::Locomotion
