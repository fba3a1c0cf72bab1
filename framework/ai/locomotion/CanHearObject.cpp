/*
 * Decides on each update which object the agent hears and turns the answer into a status. Listen
 * picks one of three modes by what is set: a non-empty targetObjects wins, then targetObject, and
 * with neither a physics search around the agent. LocomotionUtility judges audibility, while the
 * distance checks for given targets are made here. The collider buffers persist between updates,
 * so the search need not allocate each time.
 */
#include "framework/ai/locomotion/CanHearObject.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/math/VectorMath.h"
#include "framework/ai/locomotion/LocomotionUtility.h"
#include "framework/foundation/collection/ComponentCache.h"

namespace Daruvex::AI::Locomotion {

CanHearObject::CanHearObject() = default;
CanHearObject::~CanHearObject() = default;

LocomotionStatus CanHearObject::OnUpdate() {
  if (!agent) return LocomotionStatus::FAILURE;
  returnedObject = Listen();
  return returnedObject ? LocomotionStatus::SUCCESS : LocomotionStatus::FAILURE;
}

engine::SceneObject* CanHearObject::Listen() {
  const engine::Transform& self = *agent;
  if (!targetObjects.empty()) {
    engine::SceneObject* heard = nullptr;
    // There is no early exit, so a later audible target replaces an earlier one: if the first and
    // third are heard, the third is returned.
    for (const auto& target : targetObjects) {
      engine::SceneObject* o = target.Get();
      // The bound is exclusive: with hearingRadius 50, a target exactly 50 away is skipped.
      if (o == nullptr || engine::Distance(self.Position(), o->GetTransform().Position()) >= hearingRadius) continue;
      if (engine::SceneObject* h = LocomotionUtility::WithinHearingRange(self, offset, audibilityThreshold, o)) {
        heard = h;
      }
    }
    return heard;
  }
  if (!targetObject) {
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size.
    const auto size = static_cast<std::size_t>(std::max(maxCollisionCount, 0));
    if (!usePhysics2D) {
      if (overlapColliders.size() != size) overlapColliders.assign(size, nullptr);
      return LocomotionUtility::WithinHearingRange(self, offset, audibilityThreshold, hearingRadius, overlapColliders,
                                                   objectLayerMask);
    }
    if (overlap2DColliders.size() != size) overlap2DColliders.assign(size, nullptr);
    return LocomotionUtility::WithinHearingRange2D(self, offset, audibilityThreshold, hearingRadius,
                                                   overlap2DColliders, objectLayerMask);
  }
  // The range is measured to the tagged object when there is a tag, else to the target itself.
  const engine::SceneObject* ranged = targetTag.empty() ? targetObject.Get() : self.GetWorld().FindWithTag(targetTag);
  // Out of range means not heard now: an earlier answer must not stand for this tick.
  if (ranged == nullptr || engine::Distance(self.Position(), ranged->GetTransform().Position()) >= hearingRadius) {
    return nullptr;
  }
  // The tagged object only gates the range; the object tested for audibility, and so reported, is
  // still targetObject.
  return LocomotionUtility::WithinHearingRange(self, offset, audibilityThreshold, targetObject.Get());
}

void CanHearObject::OnEnd() {
  Collection::ComponentCache& cache = *Collection::ComponentCache::Instance();
  if (const engine::SceneObject* o = targetObject.Get()) cache.ClearCaches(*o);
  for (const auto& target : targetObjects) {
    if (const engine::SceneObject* o = target.Get()) cache.ClearCaches(*o);
  }
}

}  // namespace Daruvex::AI::Locomotion
