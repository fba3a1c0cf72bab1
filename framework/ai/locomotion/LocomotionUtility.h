#pragma once
// Sight, line-of-sight and hearing tests of one observer, against one target or against the
// objects found nearby. Every test answers the object it found, or null. Component look-ups on
// targets go through the component cache.
//
// Sight: the target point must lie closer than viewDistance, measured flat (height ignored),
// and inside the view cone, measured in full 3D; then it must be visible along a line cast, or
// carry no collider at all and be active. Hearing: the target's playing audio sources are
// weighed by their roll-off; the loudest one above the threshold is heard.
#include <cstdint>
#include <span>

#include "engine/animation/HumanBone.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace engine {
class Collider;
class Collider2D;
}  // namespace engine

namespace Daruvex::AI::Locomotion {

class LocomotionUtility {
 public:
  // The core sight test. `angle` is the angle between the observer's forward (2D: its up,
  // turned back by angleOffset2D about z) and the direction to the target point; 0 without a
  // target. With useTargetBone the target's animator bone stands in for the target.
  static engine::SceneObject* WithinSight(const engine::Transform& transform, const engine::Vector3& positionOffset,
                                          float fieldOfViewAngle, float viewDistance,
                                          engine::SceneObject* targetObject, const engine::Vector3& targetOffset,
                                          bool usePhysics2D, float angleOffset2D, float& angle,
                                          uint32_t ignoreLayerMask, bool useTargetBone, engine::HumanBone targetBone);
  // One target, in 3D.
  static engine::SceneObject* WithinSight(const engine::Transform& transform, const engine::Vector3& positionOffset,
                                          float fieldOfViewAngle, float viewDistance,
                                          engine::SceneObject* targetObject, const engine::Vector3& targetOffset,
                                          uint32_t ignoreLayerMask, bool useTargetBone, engine::HumanBone targetBone);
  // One target, in 2D.
  static engine::SceneObject* WithinSight2D(const engine::Transform& transform, const engine::Vector3& positionOffset,
                                            float fieldOfViewAngle, float viewDistance,
                                            engine::SceneObject* targetObject, const engine::Vector3& targetOffset,
                                            float angleOffset2D, uint32_t ignoreLayerMask, bool useTargetBone,
                                            engine::HumanBone targetBone);
  // The seen object with the smallest angle among the colliders within viewDistance of the eye
  // (objectLayerMask, triggers ignored), found into the caller's buffer.
  static engine::SceneObject* WithinSight(const engine::Transform& transform, const engine::Vector3& positionOffset,
                                          float fieldOfViewAngle, float viewDistance,
                                          std::span<engine::Collider*> overlapColliders, uint32_t objectLayerMask,
                                          const engine::Vector3& targetOffset, uint32_t ignoreLayerMask,
                                          bool useTargetBone, engine::HumanBone targetBone);
  // The 2D search: a circle round the observer's position, no bone aiming.
  static engine::SceneObject* WithinSight2D(const engine::Transform& transform, const engine::Vector3& positionOffset,
                                            float fieldOfViewAngle, float viewDistance,
                                            std::span<engine::Collider2D*> overlapColliders,
                                            uint32_t objectLayerMask, const engine::Vector3& targetOffset,
                                            float angleOffset2D, uint32_t ignoreLayerMask);

  // A line cast from the eye to the target point over every layer but ignoreLayerMask and
  // "Ignore Raycast" (3D casts pass through triggers). The target is visible when the cast
  // stops on it, on one of its descendants or on one of its ancestors.
  static engine::SceneObject* LineOfSight(const engine::Transform& transform, const engine::Vector3& positionOffset,
                                          engine::SceneObject* targetObject, const engine::Vector3& targetOffset,
                                          bool usePhysics2D, uint32_t ignoreLayerMask);

  // One target: heard when one of its playing sources is louder than the threshold at the
  // observer's position. `audibility` holds the last playing source's value.
  static engine::SceneObject* WithinHearingRange(const engine::Transform& transform,
                                                 const engine::Vector3& positionOffset, float audibilityThreshold,
                                                 engine::SceneObject* targetObject, float& audibility);
  static engine::SceneObject* WithinHearingRange(const engine::Transform& transform,
                                                 const engine::Vector3& positionOffset, float audibilityThreshold,
                                                 engine::SceneObject* targetObject);
  // The loudest heard object among the colliders within hearingRadius of the ear.
  static engine::SceneObject* WithinHearingRange(const engine::Transform& transform,
                                                 const engine::Vector3& positionOffset, float audibilityThreshold,
                                                 float hearingRadius, std::span<engine::Collider*> overlapColliders,
                                                 uint32_t objectLayerMask);
  static engine::SceneObject* WithinHearingRange2D(const engine::Transform& transform,
                                                   const engine::Vector3& positionOffset, float audibilityThreshold,
                                                   float hearingRadius,
                                                   std::span<engine::Collider2D*> overlapColliders,
                                                   uint32_t objectLayerMask);

  // How loud a source of `volume` is at `distance` under the given roll-off.
  static float Audibility(engine::RolloffMode rolloff, float volume, float minDistance, float maxDistance, float distance);

  // Debug drawing of the view cone: nothing is drawn.
  static void DrawViewOfSight(const engine::Transform&, const engine::Vector3&, float, float, bool) {}
};

}  // namespace Daruvex::AI::Locomotion
