#pragma once
// Moves the character's transform straight towards a target (or a point) at a fixed speed,
// turning it to face where it goes; no navigation mesh involved.
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "framework/ai/locomotion/Locomotion.h"

namespace Daruvex::AI::Locomotion {

class MoveTowards : public Locomotion {
 public:
  float speed = 10.0f;
  float angularSpeed = 120.0f;   // degrees per second
  float arriveDistance = 0.1f;
  bool lookAtTarget = true;
  engine::Ref<engine::Transform> target;
  engine::Vector3 targetPosition{0.0f};  // used without a target

  void OnStart() override {}
  // SUCCESS once closer than arriveDistance; FAILURE without an agent.
  LocomotionStatus OnUpdate() override;
  void OnEnd() override {}
  void OnReset() override {}

  engine::Vector3 Target() const;
};

}  // namespace Daruvex::AI::Locomotion
