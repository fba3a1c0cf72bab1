/*
 * Each update reads the goal afresh, ends when it is near enough, and otherwise takes one step and
 * one turn, both scaled by the frame time. Nothing is kept between updates, so a target that moves
 * is followed.
 */
#include "framework/ai/locomotion/MoveTowards.h"

#include "engine/math/Quaternion.h"
#include "engine/math/VectorMath.h"

namespace Daruvex::AI::Locomotion {

engine::Vector3 MoveTowards::Target() const {
  const engine::Transform* t = target.Get();
  return t != nullptr ? t->Position() : targetPosition;
}

LocomotionStatus MoveTowards::OnUpdate() {
  engine::Transform* self = agent.Get();
  if (self == nullptr) return LocomotionStatus::FAILURE;
  const engine::Vector3 goal = Target();
  if (engine::Distance(self->Position(), goal) < arriveDistance) return LocomotionStatus::SUCCESS;
  const float dt = FrameTime();
  self->SetPosition(engine::MoveTowards(self->Position(), goal, speed * dt));
  const engine::Vector3 left = goal - self->Position();
  // Measured after the step. The limit is a squared length, so within 0.1 units of the goal the
  // character keeps its heading rather than turn along a vector too short to give one.
  if (lookAtTarget && engine::SqrMagnitude(left) > 0.01f) {
    self->SetRotation(engine::RotateTowards(self->Rotation(), engine::LookRotation(left), angularSpeed * dt));
  }
  return LocomotionStatus::RUNNING;
}

}  // namespace Daruvex::AI::Locomotion
