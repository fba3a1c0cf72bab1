/*
 * Searches for cover once, in OnStart, and leaves the outcome in _foundCover, _coverPoint and
 * _coverTarget. OnUpdate only reads these, so OnStart must run first and the cover is not looked
 * for again while the agent walks.
 */
#include "framework/ai/locomotion/Cover.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Daruvex::AI::Locomotion {

void Cover::OnStart() {
  _foundCover = false;
  if (const engine::Transform* self = agent.Get()) {
    const engine::Vector3 origin = self->Position();
    const float yaw = self->EulerAngles().y;
    engine::Vector3 direction = self->Forward();
    _coverTarget = origin;
    float turned = 0.0f;
    for (int i = 0; i < maxRaycasts; ++i) {
      if (const auto hit = engine::Physics::RayCast(origin, direction, maxCoverDistance, availableLayerCovers)) {
        // From far beyond the object back along the normal: the first face met is its far one.
        const engine::Ray back(hit->point - hit->normal * maxCoverDistance, hit->normal);
        if (const engine::Collider* cover = hit->GetCollider()) {
          // Casts against this one collider, so nothing else on the line can answer. A wall face
          // hit at z = 10 with normal -z puts the start at z = 1010; a wall 2 thick is met at z =
          // 12, and coverOffset 2 gives a target at z = 14.
          if (const auto far = cover->RayCast(back, maxCoverDistance)) {
            _coverPoint = far->point;
            _coverTarget = far->point + far->normal * coverOffset;
            _foundCover = true;
            break;
          }
        }
      }
      turned += rayStep;
      // Built from the starting yaw each time, with no pitch: only the first ray follows the
      // agent's tilt.
      direction = engine::Euler(0.0f, yaw + turned, 0.0f) * engine::Vec3::forward;
    }
    if (_foundCover) SetDestination(_coverTarget);
  }
  NavMeshLocomotion::OnStart();
}

LocomotionStatus Cover::OnUpdate() {
  if (!_foundCover) return LocomotionStatus::FAILURE;
  if (!HasArrived()) {
    UpdateNavMeshObstacle();
    return LocomotionStatus::RUNNING;
  }
  if (!lookAtCoverPoint) return LocomotionStatus::SUCCESS;
  engine::Transform& self = *agent;
  const engine::Quaternion goal = engine::LookRotation(_coverPoint - self.Position());
  if (engine::Angle(self.Rotation(), goal) < rotationEpsilon) return LocomotionStatus::SUCCESS;
  self.SetRotation(engine::RotateTowards(self.Rotation(), goal, maxLookAtRotationDelta));
  UpdateNavMeshObstacle();
  return LocomotionStatus::RUNNING;
}

}  // namespace Daruvex::AI::Locomotion
