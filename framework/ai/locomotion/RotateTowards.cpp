/*
 * Works out a goal rotation on each update and turns towards it by at most angularSpeed times the
 * frame time, until the remaining angle is below rotationEpsilon.
 */
#include "framework/ai/locomotion/RotateTowards.h"

#include "engine/math/VectorMath.h"

namespace Daruvex::AI::Locomotion {

engine::Quaternion RotateTowards::Target() const {
  const engine::Transform* t = target.Get();
  if (t == nullptr) return engine::Euler(targetRotation);
  // With a target set the agent must exist; OnUpdate checks it before calling.
  engine::Vector3 direction = t->Position() - agent->Position();
  // Flattened before the length test, so a target straight overhead, (0, 3, 0), becomes zero and
  // yields the current rotation, which OnUpdate reports as success.
  if (onlyYForTarget) direction.y = 0.0f;
  // Standing on the target: nowhere to turn to.
  if (engine::SqrMagnitude(direction) < 1e-10f) return agent->Rotation();
  return engine::LookRotation(direction);
}

LocomotionStatus RotateTowards::OnUpdate() {
  engine::Transform* self = agent.Get();
  if (self == nullptr) return LocomotionStatus::FAILURE;
  const engine::Quaternion goal = Target();
  if (engine::Angle(self->Rotation(), goal) < rotationEpsilon) return LocomotionStatus::SUCCESS;
  self->SetRotation(engine::RotateTowards(self->Rotation(), goal, angularSpeed * FrameTime()));
  return LocomotionStatus::RUNNING;
}

}  // namespace Daruvex::AI::Locomotion
