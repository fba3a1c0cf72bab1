/*
 * Decides what an observer can see or hear. The single-target sight test does the cheap distance
 * and angle checks first and leaves the line cast to LineOfSight; the other sight overloads feed
 * it either one object or each object from a physics overlap search. Hearing follows the same
 * pattern, with Audibility giving the loudness. The searches write into a buffer owned by the
 * caller, and the best candidate is picked by NarrowestOf or LoudestOf. No state is kept here
 * apart from the shared component cache.
 */
#include "framework/ai/locomotion/LocomotionUtility.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Layers.h"
#include "engine/math/Quaternion.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "framework/foundation/collection/ComponentCache.h"

namespace Daruvex::AI::Locomotion {

namespace {

using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

// Dereferenced unchecked, so the cache instance must exist before a test that looks up components.
Collection::ComponentCache& Cache() { return *Collection::ComponentCache::Instance(); }

engine::Vector2 Flat2D(const Vector3& v) { return engine::Vector2(v.x, v.y); }

// The seen object of the smallest angle among the colliders' objects; the first one on a tie.
template <class C, class SightTest>
SceneObject* NarrowestOf(std::span<C*> colliders, SightTest sight) {
  // Relies on sight to write the angle before it is compared. Angles of 30, 12 and 12 keep the
  // second object; an object with several colliders is tested once per collider, which changes
  // nothing because an equal angle does not replace the best. An empty span gives null.
  SceneObject* best = nullptr;
  float bestAngle = engine::kInfinity;
  for (C* c : colliders) {
    float angle = 0.0f;
    SceneObject* seen = sight(&c->GetSceneObject(), angle);
    if (seen != nullptr && angle < bestAngle) {
      best = seen;
      bestAngle = angle;
    }
  }
  return best;
}

}  // namespace

SceneObject* LocomotionUtility::WithinSight(const Transform& transform, const Vector3& positionOffset,
                                            float fieldOfViewAngle, float viewDistance, SceneObject* targetObject,
                                            const Vector3& targetOffset, bool usePhysics2D, float angleOffset2D,
                                            float& angle, uint32_t ignoreLayerMask, bool useTargetBone,
                                            engine::HumanBone targetBone) {
  // Written before the first exit so that the caller gets a defined angle even without a target. A
  // later null answer can still come with a non-zero angle.
  angle = 0.0f;
  if (targetObject == nullptr) return nullptr;
  // From here on the bone's object replaces the target for aiming, for the collider look-ups and
  // as the returned object, so a caller may get back a bone rather than the object it passed in.
  // Without an animator or that bone, the original target stays.
  if (useTargetBone) {
    if (engine::Animator* animator = Cache().GetParentComponent<engine::Animator>(*targetObject).Get()) {
      if (Transform* bone = animator->GetBoneTransform(targetBone)) targetObject = &bone->GetSceneObject();
    }
  }
  const Vector3 eye = transform.TransformPoint(positionOffset);
  // The offset is in the target's local space, so it turns and scales with the target.
  Vector3 direction = targetObject->GetTransform().TransformPoint(targetOffset) - eye;
  if (!usePhysics2D) {
    // The angle must be taken before the height is removed. A point 3 ahead and 4 up has a flat
    // distance of 3 but an angle of about 53 degrees, so a 90 degree field of view, 45 to each
    // side, rejects it.
    angle = engine::Angle(direction, transform.Forward());
    direction.y = 0.0f;
  } else {
    const Vector3 euler = transform.EulerAngles();
    // With no rotation and angleOffset2D 90, the up vector is turned by -90 degrees about z and
    // the view points along +x.
    const Vector3 up = engine::Euler(euler.x, euler.y, euler.z - angleOffset2D) * engine::Vec3::up;
    angle = engine::Angle(direction, up);
    direction.z = 0.0f;
  }
  // Written as "not inside" so that a NaN distance or angle is never seen.
  if (!(viewDistance > engine::Magnitude(direction)) || !(angle < fieldOfViewAngle * 0.5f)) return nullptr;

  if (LineOfSight(transform, positionOffset, targetObject, targetOffset, usePhysics2D, ignoreLayerMask) != nullptr) {
    return targetObject;
  }
  // Nothing to stop a line cast: seen whenever it is there at all.
  Collection::ComponentCache& cache = Cache();
  // LineOfSight succeeds only by hitting a collider, so a target without one needs this second
  // chance. Both collider kinds are checked whichever physics is in use: a target with only a 2D
  // collider does not get this pass in a 3D test. For a target that has a collider, a blocked cast
  // is final.
  if (!cache.GetComponent<engine::Collider>(*targetObject) && !cache.GetComponent<engine::Collider2D>(*targetObject) &&
      targetObject->ActiveInHierarchy()) {
    return targetObject;
  }
  return nullptr;
}

SceneObject* LocomotionUtility::WithinSight(const Transform& transform, const Vector3& positionOffset,
                                            float fieldOfViewAngle, float viewDistance, SceneObject* targetObject,
                                            const Vector3& targetOffset, uint32_t ignoreLayerMask, bool useTargetBone,
                                            engine::HumanBone targetBone) {
  float angle = 0.0f;
  return WithinSight(transform, positionOffset, fieldOfViewAngle, viewDistance, targetObject, targetOffset, false, 0.0f,
                     angle, ignoreLayerMask, useTargetBone, targetBone);
}

SceneObject* LocomotionUtility::WithinSight2D(const Transform& transform, const Vector3& positionOffset,
                                              float fieldOfViewAngle, float viewDistance, SceneObject* targetObject,
                                              const Vector3& targetOffset, float angleOffset2D,
                                              uint32_t ignoreLayerMask, bool useTargetBone,
                                              engine::HumanBone targetBone) {
  float angle = 0.0f;
  return WithinSight(transform, positionOffset, fieldOfViewAngle, viewDistance, targetObject, targetOffset, true,
                     angleOffset2D, angle, ignoreLayerMask, useTargetBone, targetBone);
}

SceneObject* LocomotionUtility::WithinSight(const Transform& transform, const Vector3& positionOffset,
                                            float fieldOfViewAngle, float viewDistance,
                                            std::span<engine::Collider*> overlapColliders, uint32_t objectLayerMask,
                                            const Vector3& targetOffset, uint32_t ignoreLayerMask, bool useTargetBone,
                                            engine::HumanBone targetBone) {
  // The search accepts a collider that merely reaches into the sphere, so the sight test still has
  // to check the distance to the target point. Only the first count entries belong to this search;
  // the rest of the buffer must not be read.
  const int count = engine::Physics::OverlapSphere(transform.TransformPoint(positionOffset), viewDistance,
                                                   overlapColliders, objectLayerMask, engine::TriggerQuery::IGNORE);
  return NarrowestOf(overlapColliders.first(static_cast<std::size_t>(count)), [&](SceneObject* o, float& angle) {
    return WithinSight(transform, positionOffset, fieldOfViewAngle, viewDistance, o, targetOffset, false, 0.0f, angle,
                       ignoreLayerMask, useTargetBone, targetBone);
  });
}

SceneObject* LocomotionUtility::WithinSight2D(const Transform& transform, const Vector3& positionOffset,
                                              float fieldOfViewAngle, float viewDistance,
                                              std::span<engine::Collider2D*> overlapColliders,
                                              uint32_t objectLayerMask, const Vector3& targetOffset,
                                              float angleOffset2D, uint32_t ignoreLayerMask) {
  const int count = engine::Physics2D::OverlapCircle(Flat2D(transform.Position()), viewDistance, overlapColliders,
                                                     objectLayerMask, engine::TriggerQuery::IGNORE);
  return NarrowestOf(overlapColliders.first(static_cast<std::size_t>(count)), [&](SceneObject* o, float& angle) {
    // Bone aiming is off, so the HIPS argument is never used.
    return WithinSight(transform, positionOffset, fieldOfViewAngle, viewDistance, o, targetOffset, true, angleOffset2D,
                       angle, ignoreLayerMask, false, engine::HumanBone::HIPS);
  });
}

SceneObject* LocomotionUtility::LineOfSight(const Transform& transform, const Vector3& positionOffset,
                                            SceneObject* targetObject, const Vector3& targetOffset, bool usePhysics2D,
                                            uint32_t ignoreLayerMask) {
  if (targetObject == nullptr) return nullptr;
  const Vector3 eye = transform.TransformPoint(positionOffset);
  const Vector3 aim = targetObject->GetTransform().TransformPoint(targetOffset);
  // The observer's own colliders may sit on "Ignore Raycast" while it looks: never hit them.
  const uint32_t mask = ~ignoreLayerMask & engine::Layers::kDefaultRaycastLayers;
  // Both physics branches reduce their hit to a transform, so the family test below serves 2D and
  // 3D alike.
  const Transform* hit = nullptr;
  if (!usePhysics2D) {
    const auto h = engine::Physics::LineCast(eye, aim, mask, engine::TriggerQuery::IGNORE);
    if (h && h->GetCollider() != nullptr) hit = &h->GetCollider()->GetTransform();
  } else {
    const auto h = engine::Physics2D::LineCast(Flat2D(eye), Flat2D(aim), mask);
    if (h && h->GetCollider() != nullptr) hit = &h->GetCollider()->GetTransform();
  }
  // A line that reaches the aim point without touching anything counts as not visible. The target
  // offset must therefore keep the aim point where the line meets a collider of the target's
  // family.
  if (hit == nullptr) return nullptr;
  const Transform& target = targetObject->GetTransform();
  // The first test covers a hit on a part below the target, such as a hand collider of a
  // character; the second covers a target that is itself a part, such as a bone, inside a collider
  // further up. A sibling under the same parent matches neither and blocks the view.
  if (hit->IsChildOf(target) || target.IsChildOf(*hit)) return targetObject;
  return nullptr;
}

float LocomotionUtility::Audibility(engine::RolloffMode rolloff, float volume, float minDistance, float maxDistance,
                                    float distance) {
  // Here maxDistance plays no part and the result never quite reaches zero by distance. With
  // volume 1 and minDistance 1 it is 1 up to distance 2 and 0.25 at distance 5. A minDistance
  // below 1 can give more than the volume: 0.5 gives 2 close by.
  if (rolloff == engine::RolloffMode::LOGARITHMIC) return volume / std::max(minDistance, distance - minDistance);
  // A range of no width is a step: full up to minDistance, silent beyond.
  const float span = maxDistance - minDistance;
  // Every other roll-off mode is treated as linear. With volume 1, minDistance 1 and maxDistance
  // 5, a distance of 2 gives a fall of 0.25 and a loudness of 0.75.
  const float fall = span > 0.0f ? engine::Clamp01((distance - minDistance) / span) : (distance <= minDistance ? 0.0f : 1.0f);
  return volume * (1.0f - fall);
}

SceneObject* LocomotionUtility::WithinHearingRange(const Transform& transform, const Vector3&,
                                                   float audibilityThreshold, SceneObject* targetObject,
                                                   float& audibility) {
  if (targetObject == nullptr) return nullptr;
  const float distance = engine::Distance(transform.Position(), targetObject->GetTransform().Position());
  for (const engine::Ref<engine::AudioSource>& ref : Cache().GetComponents<engine::AudioSource>(*targetObject)) {
    const engine::AudioSource* source = ref.Get();
    // Skipped sources leave audibility untouched, so callers set it to a known value beforehand.
    if (source == nullptr || !source->IsPlaying()) continue;
    audibility = Audibility(source->rolloffMode, source->volume, source->minDistance, source->maxDistance, distance);
    // The threshold itself is not enough; the value must exceed it. The loop ends at the first
    // source that does.
    if (audibility > audibilityThreshold) return targetObject;
  }
  return nullptr;
}

SceneObject* LocomotionUtility::WithinHearingRange(const Transform& transform, const Vector3& positionOffset,
                                                   float audibilityThreshold, SceneObject* targetObject) {
  float audibility = 0.0f;
  return WithinHearingRange(transform, positionOffset, audibilityThreshold, targetObject, audibility);
}

namespace {

// The loudest heard object among the colliders' objects (louder than 0 to count).
template <class C>
SceneObject* LoudestOf(const Transform& transform, const Vector3& positionOffset, float audibilityThreshold,
                       std::span<C*> colliders) {
  SceneObject* best = nullptr;
  float bestAudibility = 0.0f;
  for (C* c : colliders) {
    // Reset for each collider, because an object with no playing source does not write it and
    // would otherwise carry the previous object's value.
    float audibility = 0.0f;
    SceneObject* heard = LocomotionUtility::WithinHearingRange(transform, positionOffset, audibilityThreshold,
                                                               &c->GetSceneObject(), audibility);
    // Loudness of 0.2, 0.6 and 0.6 keeps the second object. Starting from 0 means that even a
    // negative threshold cannot make a silent object win.
    if (heard != nullptr && audibility > bestAudibility) {
      best = heard;
      bestAudibility = audibility;
    }
  }
  return best;
}

}  // namespace

SceneObject* LocomotionUtility::WithinHearingRange(const Transform& transform, const Vector3& positionOffset,
                                                   float audibilityThreshold, float hearingRadius,
                                                   std::span<engine::Collider*> overlapColliders,
                                                   uint32_t objectLayerMask) {
  // The radius is a hard limit ahead of the roll-off: a source is considered only if its object
  // has a collider found here, however loud it is.
  const int count = engine::Physics::OverlapSphere(transform.TransformPoint(positionOffset), hearingRadius,
                                                   overlapColliders, objectLayerMask, engine::TriggerQuery::IGNORE);
  return LoudestOf(transform, positionOffset, audibilityThreshold, overlapColliders.first(static_cast<std::size_t>(count)));
}

SceneObject* LocomotionUtility::WithinHearingRange2D(const Transform& transform, const Vector3& positionOffset,
                                                     float audibilityThreshold, float hearingRadius,
                                                     std::span<engine::Collider2D*> overlapColliders,
                                                     uint32_t objectLayerMask) {
  // The ear is placed in 3D first and then loses its z, so an offset along a tilted axis still
  // shifts the circle correctly in the plane.
  const int count = engine::Physics2D::OverlapCircle(Flat2D(transform.TransformPoint(positionOffset)), hearingRadius,
                                                     overlapColliders, objectLayerMask, engine::TriggerQuery::IGNORE);
  return LoudestOf(transform, positionOffset, audibilityThreshold, overlapColliders.first(static_cast<std::size_t>(count)));
}

}  // namespace Daruvex::AI::Locomotion
