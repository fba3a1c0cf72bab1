#pragma once
// The random-walk settings and hooks that WanderImpl and SearchImpl share, handed to their
// behaviour at start.
#include "framework/ai/locomotion/WanderingLocomotion.h"

namespace Daruvex::AI::BT {

template <class Impl>
void CopyWanderingSettings(Impl& from, Locomotion::WanderingLocomotion& to) {
  to.minWanderDistance = from.minWanderDistance;
  to.maxWanderDistance = from.maxWanderDistance;
  to.wanderRate = from.wanderRate;
  to.minPauseDuration = from.minPauseDuration;
  to.maxPauseDuration = from.maxPauseDuration;
  to.targetRetries = from.targetRetries;
  to.onRest = [&from] { from.OnRest(); };
  to.onMove = [&from] { from.OnMove(); };
}

}  // namespace Daruvex::AI::BT
