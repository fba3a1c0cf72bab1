/*
 * Holds the pause and point-picking steps that the wandering behaviours call from their ticks.
 * PauseOver starts and times a pause, and SetTarget re-arms it once a point is found.
 */
#include "framework/ai/locomotion/WanderingLocomotion.h"

#include "engine/math/Random.h"

namespace Daruvex::AI::Locomotion {

void WanderingLocomotion::SetTarget() {
  if (TrySetTarget()) {
    // -1 marks that no pause has begun for the next arrival.
    _destinationReachTime = -1.0f;
    _targetSetting = false;
    Raise(onMove);
  } else if (!_targetSetting) {
    _targetSetting = true;
    Raise(onRest);
  }
}

bool WanderingLocomotion::PauseOver() {
  const float now = GameTime();
  if (maxPauseDuration > 0.0f && _destinationReachTime == -1.0f) {
    _destinationReachTime = now;
    _pauseTime = engine::Random::Shared().Range(minPauseDuration, maxPauseDuration);
    Raise(onRest);
  }
  // Reached at 10 with a pause of 2, this is false until 12 and true from 12 on.
  return !(now < _destinationReachTime + _pauseTime);
}

bool WanderingLocomotion::TryAround(const engine::Vector3& center) {
  engine::Random& random = engine::Random::Shared();
  for (int i = 0; i < targetRetries; ++i) {
    const engine::Vector3 offset = random.InsideUnitSphere() * random.Range(minWanderDistance, maxWanderDistance);
    if (TryDestination(center + offset)) return true;
  }
  return false;
}

// Taken by value because sampling may move the point onto the mesh before it becomes the
// destination.
bool WanderingLocomotion::TryDestination(engine::Vector3 candidate) {
  return SamplePosition(candidate) && SetDestination(candidate);
}

}  // namespace Daruvex::AI::Locomotion
