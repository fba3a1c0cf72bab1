#pragma once
// Patrol: walk round the waypoints; never ends by itself. PatrolImpl is also the base of the
// game's own patrols, which override its hooks.
#include <vector>

#include "framework/ai/Action.h"
#include "framework/ai/SharedSceneObject.h"
#include "framework/ai/locomotion/Patrol.h"
#include "framework/ai/tasks/NavMeshLocomotionImpl.h"

namespace Daruvex::AI::BT {

class PatrolImpl : public NavMeshLocomotionImpl {
 public:
  bool randomPatrol = false;
  float waypointPauseDuration = 0.0f;
  std::vector<SharedSceneObject> waypoints;

  // The waypoints are taken from the variables at every start; unset ones are left out.
  void OnStart() override;
  void OnEnd() override { _patrol.OnEnd(); }
  TaskStatus Run() override { return Tick(_patrol); }
  void VisitFields(engine::FieldVisitor& v) override;

  // A waypoint was reached and the pause there begins.
  virtual void OnRest() {}
  // The next waypoint was chosen (also the first, at start).
  virtual void OnMove() {}

 private:
  Locomotion::Patrol _patrol;
};

class Patrol : public Action<PatrolImpl> {};

}  // namespace Daruvex::AI::BT
