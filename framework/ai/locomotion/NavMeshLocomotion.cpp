/*
 * Passes a behaviour's settings and requests on to the navigation agent, which each method looks
 * up again because the reference may be empty. OnStart saves the agent's rotation flag and OnEnd
 * puts it back, so the two have to run as a pair. The path queries read the agent's live state;
 * nothing about the path is cached here.
 */
#include "framework/ai/locomotion/NavMeshLocomotion.h"

#include "engine/math/ScalarMath.h"
#include "engine/navigation/Navigation.h"

namespace Daruvex::AI::Locomotion {

void NavMeshLocomotion::OnStart() {
  if (engine::NavigationAgent* a = navMeshAgent.Get()) {
    a->speed = speed;
    a->angularSpeed = angularSpeed;
    a->SetIsStopped(false);
    // Saved before UpdateRotation overwrites it; the other way round, OnEnd would put back the
    // behaviour's own setting.
    _oriUpdateRotation = a->updateRotation;
    UpdateRotation(updateRotation);
  }
  if (engine::NavigationObstacle* o = navMeshObstacle.Get()) o->SetEnabled(true);
}

void NavMeshLocomotion::OnEnd() {
  if (stopOnEnd) {
    // Stop restores the rotation setting itself, so both branches do.
    Stop();
  } else {
    UpdateRotation(_oriUpdateRotation);
  }
}

void NavMeshLocomotion::OnReset() {
  speed = 10.0f;
  angularSpeed = 120.0f;
  arriveDistance = 1.0f;
  stopOnEnd = true;
}

bool NavMeshLocomotion::SetDestination(const engine::Vector3& destination) {
  engine::NavigationAgent* a = navMeshAgent.Get();
  if (a == nullptr) return false;
  // An earlier Stop may have left the agent halted, so it is released before it gets a new goal.
  a->SetIsStopped(false);
  return a->SetDestination(destination);
}

void NavMeshLocomotion::UpdateRotation(bool update) {
  if (engine::NavigationAgent* a = navMeshAgent.Get()) {
    a->updateRotation = update;
    a->updateUpAxis = update;
  }
}

bool NavMeshLocomotion::HasPath() {
  const engine::NavigationAgent* a = navMeshAgent.Get();
  // Strictly greater here, at most in HasArrived: at exactly arriveDistance there is no path left
  // and the agent has arrived.
  return a != nullptr && a->HasPath() && a->RemainingDistance() > arriveDistance;
}

engine::Vector3 NavMeshLocomotion::Velocity() {
  const engine::NavigationAgent* a = navMeshAgent.Get();
  return a != nullptr ? a->Velocity() : engine::Vector3(0.0f);
}

bool NavMeshLocomotion::HasArrived() {
  const engine::NavigationAgent* a = navMeshAgent.Get();
  if (a == nullptr) return false;
  // A path still being computed counts as endlessly far, so a fresh request is not taken for an
  // arrival.
  const float remaining = a->PathPending() ? engine::kInfinity : a->RemainingDistance();
  return remaining <= arriveDistance;
}

void NavMeshLocomotion::Stop() {
  UpdateRotation(_oriUpdateRotation);
  engine::NavigationAgent* a = navMeshAgent.Get();
  if (a != nullptr && a->HasPath()) a->SetIsStopped(true);
}

bool NavMeshLocomotion::SamplePosition(engine::Vector3& position) {
  const engine::NavigationAgent* a = navMeshAgent.Get();
  if (a == nullptr) return false;
  const auto hit = engine::Navigation::SamplePosition(position, a->height * 2.0f, a->areaMask);
  if (!hit) return false;
  // Written only on a hit, so the caller's point survives a failed search. An agent of height 2
  // searches within 4 units.
  position = hit->position;
  return true;
}

void NavMeshLocomotion::UpdateNavMeshObstacle() {
  engine::NavigationObstacle* o = navMeshObstacle.Get();
  const engine::NavigationAgent* a = navMeshAgent.Get();
  if (o != nullptr && a != nullptr) o->SetEnabled(a->IsStopped());
}

engine::Vector3 NavMeshLocomotion::AgentPosition() const {
  const engine::Transform* t = agent.Get();
  return t != nullptr ? t->Position() : engine::Vector3(0.0f);
}

}  // namespace Daruvex::AI::Locomotion
