#include "game/world/NpcSeekImpl.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/navigation/NavigationMesh.h"

NpcSeekImpl::NpcSeekImpl() { path_.corners.reserve(engine::NavigationMesh::kMaxCorners); }

void NpcSeekImpl::OnArrived() {
  SeekImpl::OnArrived();
  Halt();
}

NpcSeekImpl::TaskStatus NpcSeekImpl::Run() {
  if (noPath_) return TaskStatus::FAILURE;
  return NpcMovementImpl::Run();
}

void NpcSeekImpl::StartSeeking() {
  SeekImpl::OnStart();
  noPath_ = !HasPathToGoal();
  if (!noPath_) {
    reportedNoPath_ = false;
    return;
  }
  // A tree that restarts every turn would try again every frame: one line per streak.
  if (reportedNoPath_) return;
  reportedNoPath_ = true;
  const engine::SceneObject* owner = GetSceneObject();
  engine::Log::Error(fmt::format("{0}: '{1}' has no path to its goal: the task fails", TaskName(),
                                 owner != nullptr ? owner->Name() : std::string("(no owner)")),
                     owner);
}

bool NpcSeekImpl::HasPathToGoal() {
  engine::NavigationAgent* agent = navMeshAgent.Get();
  // Without an agent the stock step fails the task and says so.
  if (agent == nullptr) return true;
  const engine::SceneObject* goal = TargetObject();
  const engine::Vector3 to = goal != nullptr ? goal->GetTransform().Position() : targetPosition;
  return agent->CalculatePath(to, path_) && path_.status != engine::PathStatus::INVALID;
}
