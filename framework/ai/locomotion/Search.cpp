/*
 * Picks a new random point whenever the agent has arrived and its pause is over, then looks and
 * listens on that same tick. Sight is tried before hearing, so an object that both would find is
 * reported by sight. Both write to one collider buffer, so neither result may be kept there
 * between calls.
 */
#include "framework/ai/locomotion/Search.h"

#include <algorithm>

#include "framework/ai/locomotion/LocomotionUtility.h"

namespace Daruvex::AI::Locomotion {

Search::Search() : WanderingLocomotion(engine::Vector3(0.0f)) { wanderRate = 1.0f; }
Search::~Search() = default;

void Search::OnStart() {
  NavMeshLocomotion::OnStart();
  Stop();
  // Replaces the world origin passed by the constructor; TrySetTarget places its points round this
  // centre.
  _oriPos = AgentPosition();
}

LocomotionStatus Search::OnUpdate() {
  if (!agent) return LocomotionStatus::FAILURE;
  if (HasArrived() && PauseOver()) SetTarget();
  // A negative count becomes 0 before the cast, which would otherwise turn -1 into a huge size.
  const auto size = static_cast<std::size_t>(std::max(maxCollisionCount, 0));
  if (_overlapColliders.size() != size) _overlapColliders.assign(size, nullptr);
  if (senseSight) {
    returnedObject = LocomotionUtility::WithinSight(*agent, positionOffset, fieldOfViewAngle, viewDistance,
                                                    _overlapColliders, objectLayerMask, targetOffset, ignoreLayerMask,
                                                    useTargetBone, targetBone);
    if (returnedObject) return LocomotionStatus::SUCCESS;
  }
  if (senseAudio) {
    returnedObject = LocomotionUtility::WithinHearingRange(*agent, positionOffset, audibilityThreshold, hearingRadius,
                                                           _overlapColliders, objectLayerMask);
    if (returnedObject) return LocomotionStatus::SUCCESS;
  }
  UpdateNavMeshObstacle();
  return LocomotionStatus::RUNNING;
}

}  // namespace Daruvex::AI::Locomotion
