/*
 * Plans a path to the goal at the start and again on each tick that has not arrived, and walks to
 * that path's last corner. Planning anew is what follows a moving target.
 */
#include "framework/ai/locomotion/Seek.h"

#include "engine/navigation/NavigationMesh.h"

namespace Daruvex::AI::Locomotion {

// Room for the longest path the mesh gives, so that planning each tick never allocates.
Seek::Seek() { path_.corners.reserve(engine::NavigationMesh::kMaxCorners); }

engine::Vector3 Seek::Target() {
  const engine::Transform* t = target.Get();
  const engine::Vector3 goal = t != nullptr ? t->Position() : targetPosition;
  engine::NavigationAgent* a = navMeshAgent.Get();
  // Without an agent or a usable path the destination becomes the agent's own position.
  if (a == nullptr || !a->CalculatePath(goal, path_) || path_.status == engine::PathStatus::INVALID) {
    return AgentPosition();
  }
  return path_.corners.empty() ? AgentPosition() : path_.corners.back();
}

void Seek::OnStart() {
  NavMeshLocomotion::OnStart();
  SetDestination(Target());
  Raise(onMove);
}

LocomotionStatus Seek::OnUpdate() {
  // Arrival is tested before the destination is renewed, so it concerns the one set by the
  // previous call.
  if (HasArrived()) {
    Raise(onArrived);
    return LocomotionStatus::SUCCESS;
  }
  SetDestination(Target());
  Raise(onMoving);
  UpdateNavMeshObstacle();
  return LocomotionStatus::RUNNING;
}

void Seek::OnReset() {
  NavMeshLocomotion::OnReset();
  target = nullptr;
  targetPosition = engine::Vector3(0.0f);
}

}  // namespace Daruvex::AI::Locomotion
