/*
 * Keeps the agent going from point to point and returns RUNNING on every tick. A new point is
 * asked for only when the agent is not walking and its pause is over.
 */
#include "framework/ai/locomotion/Wander.h"

#include "engine/math/Random.h"
#include "engine/math/VectorMath.h"

namespace Daruvex::AI::Locomotion {

void Wander::OnStart() {
  NavMeshLocomotion::OnStart();
  Stop();
}

LocomotionStatus Wander::OnUpdate() {
  const engine::NavigationAgent* a = navMeshAgent.Get();
  // A stopped or missing navigation agent counts as not walking, even where HasArrived is false.
  const bool walking = !HasArrived() && a != nullptr && !a->IsStopped();
  if (!walking && PauseOver()) SetTarget();
  UpdateNavMeshObstacle();
  return LocomotionStatus::RUNNING;
}

bool Wander::TrySetTarget() {
  if (fixedCenter) return TryAround(_oriPos);
  if (!agent) return false;
  engine::Random& random = engine::Random::Shared();
  engine::Vector3 direction = agent->Forward();
  for (int i = 0; i < targetRetries; ++i) {
    // Offsets add up over the tries, so later candidates can turn further from the forward
    // direction.
    direction += random.InsideUnitSphere() * wanderRate;
    const engine::Vector3 candidate =
        agent->Position() + engine::Normalized(direction) * random.Range(minWanderDistance, maxWanderDistance);
    if (TryDestination(candidate)) return true;
  }
  return false;
}

}  // namespace Daruvex::AI::Locomotion
