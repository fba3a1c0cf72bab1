/*
 * Decides on each update which object the agent sees and turns the answer into a status. Look
 * picks the mode in a fixed order: targetObjects, targetObject, targetTag, then a physics search
 * around the agent. The first three go through LookAt, and the sight test itself is done by
 * LocomotionUtility. When disableAgentColliderLayer is set, the agent's own colliders are moved to
 * the "Ignore Raycast" layer for the length of the look and put back straight after.
 */
#include "framework/ai/locomotion/CanSeeObject.h"

#include <algorithm>

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/math/ScalarMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "framework/ai/locomotion/LocomotionUtility.h"
#include "framework/foundation/collection/ComponentCache.h"

namespace Daruvex::AI::Locomotion {

CanSeeObject::CanSeeObject() : _ignoreRaycastLayer(engine::Layers::IndexOf("Ignore Raycast")) {}
CanSeeObject::~CanSeeObject() = default;

LocomotionStatus CanSeeObject::OnUpdate() {
  if (!agent) return LocomotionStatus::FAILURE;
  if (disableAgentColliderLayer) HideAgentColliders();
  returnedObject = Look();
  // Must follow every hide: a second hide without a restore between would save the temporary layer
  // as the original one.
  if (disableAgentColliderLayer) RestoreAgentColliders();
  return returnedObject ? LocomotionStatus::SUCCESS : LocomotionStatus::FAILURE;
}

// The angle comes back through the reference, which is how Look ranks several visible targets;
// single-target modes ignore it.
engine::SceneObject* CanSeeObject::LookAt(engine::Transform* target, float& angle) {
  engine::SceneObject* object = target != nullptr ? &target->GetSceneObject() : nullptr;
  return LocomotionUtility::WithinSight(*agent, positionOffset, fieldOfViewAngle, viewDistance, object, targetOffset,
                                        usePhysics2D, angleOffset2D, angle, ignoreLayerMask, useTargetBone,
                                        targetBone);
}

engine::SceneObject* CanSeeObject::Look() {
  float angle = 0.0f;
  if (!targetObjects.empty()) {
    engine::SceneObject* best = nullptr;
    // Starting at infinity lets the first visible target with a finite angle win.
    float bestAngle = engine::kInfinity;
    for (const auto& target : targetObjects) {
      engine::SceneObject* seen = LookAt(target.Get(), angle);
      // The smallest angle wins, whatever the distance: of targets seen at 30, 10 and 20 degrees,
      // the second is returned. The strict comparison keeps the earlier target on a tie.
      if (seen != nullptr && angle < bestAngle) {
        best = seen;
        bestAngle = angle;
      }
    }
    return best;
  }
  if (targetObject) return LookAt(targetObject.Get(), angle);
  if (!targetTag.empty()) {
    engine::SceneObject* tagged = agent->GetWorld().FindWithTag(targetTag);
    return LookAt(tagged != nullptr ? &tagged->GetTransform() : nullptr, angle);
  }
  // Clamped at 0 because a negative count cast to size_t would ask for an enormous buffer.
  const auto size = static_cast<std::size_t>(std::max(maxCollisionCount, 0));
  if (!usePhysics2D) {
    if (_overlapColliders.size() != size) _overlapColliders.assign(size, nullptr);
    return LocomotionUtility::WithinSight(*agent, positionOffset, fieldOfViewAngle, viewDistance, _overlapColliders,
                                          objectLayerMask, targetOffset, ignoreLayerMask, useTargetBone, targetBone);
  }
  if (_overlap2DColliders.size() != size) _overlap2DColliders.assign(size, nullptr);
  return LocomotionUtility::WithinSight2D(*agent, positionOffset, fieldOfViewAngle, viewDistance, _overlap2DColliders,
                                          objectLayerMask, targetOffset, angleOffset2D, ignoreLayerMask);
}

// Gathers the objects holding the agent's colliders on the first call only, then on each call
// saves their current layers and switches them.
void CanSeeObject::HideAgentColliders() {
  if (!_agentCollidersFound) {
    _agentCollidersFound = true;
    auto add = [this](const engine::Component* c) {
      if (c == nullptr) return;
      engine::Ref<engine::SceneObject> o(&c->GetSceneObject());
      // Each object may be listed only once. With two colliders on one object, a second entry
      // would save the already switched layer, and restoring it last would leave the object there.
      if (std::find(_agentColliderSceneObjects.begin(), _agentColliderSceneObjects.end(), o) ==
          _agentColliderSceneObjects.end()) {
        _agentColliderSceneObjects.push_back(o);
      }
    };
    Collection::ComponentCache& cache = *Collection::ComponentCache::Instance();
    const engine::SceneObject& self = agent->GetSceneObject();
    if (!usePhysics2D) {
      for (const auto& c : cache.GetChildrenComponents<engine::Collider>(self)) add(c.Get());
    } else {
      for (const auto& c : cache.GetChildrenComponents<engine::Collider2D>(self)) add(c.Get());
    }
    // Kept parallel to the object list: slot i holds the layer of object i.
    _originalColliderLayer.resize(_agentColliderSceneObjects.size());
  }
  for (std::size_t i = 0; i < _agentColliderSceneObjects.size(); ++i) {
    if (engine::SceneObject* o = _agentColliderSceneObjects[i].Get()) {
      // Read afresh on each hide, so a layer changed between updates is the one restored.
      _originalColliderLayer[i] = o->Layer();
      o->SetLayer(_ignoreRaycastLayer);
    }
  }
}

void CanSeeObject::RestoreAgentColliders() {
  for (std::size_t i = 0; i < _agentColliderSceneObjects.size(); ++i) {
    // An object that has gone since the hide yields null and is skipped, without shifting the
    // other slots.
    if (engine::SceneObject* o = _agentColliderSceneObjects[i].Get()) o->SetLayer(_originalColliderLayer[i]);
  }
}

// Drops the cached component lookups of the explicit targets; objects found by tag or by the
// physics search are not covered.
void CanSeeObject::OnEnd() {
  Collection::ComponentCache& cache = *Collection::ComponentCache::Instance();
  if (const engine::Transform* t = targetObject.Get()) cache.ClearCaches(t->GetSceneObject());
  for (const auto& target : targetObjects) {
    if (const engine::Transform* t = target.Get()) cache.ClearCaches(t->GetSceneObject());
  }
}

}  // namespace Daruvex::AI::Locomotion
