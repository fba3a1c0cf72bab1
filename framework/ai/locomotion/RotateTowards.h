#pragma once
// Turns the character's transform towards a target (or to fixed Euler angles) at a fixed turn
// speed; no navigation mesh involved.
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "framework/ai/locomotion/Locomotion.h"

namespace Daruvex::AI::Locomotion {

class RotateTowards : public Locomotion {
 public:
  float angularSpeed = 120.0f;   // degrees per second
  float rotationEpsilon = 0.5f;  // degrees
  bool onlyYForTarget = false;   // turn about the vertical only
  engine::Ref<engine::Transform> target;
  engine::Vector3 targetRotation{0.0f};  // Euler angles, used without a target

  void OnStart() override {}
  // SUCCESS once within rotationEpsilon of the goal; FAILURE without an agent.
  LocomotionStatus OnUpdate() override;
  void OnEnd() override {}
  void OnReset() override { target = nullptr; }

  engine::Quaternion Target() const;
};

}  // namespace Daruvex::AI::Locomotion
