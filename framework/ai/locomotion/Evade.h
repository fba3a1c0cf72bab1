#pragma once
// Walks the agent away from where a moving target is about to be, until the target is farther
// than evadeDistance.
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "framework/ai/locomotion/NavMeshLocomotion.h"

namespace Daruvex::AI::Locomotion {

class Evade : public NavMeshLocomotion {
 public:
  float evadeDistance = 10.0f;
  float lookAheadDistance = 5.0f;
  float targetDistPrediction = 20.0f;
  float targetDistPredictionMult = 20.0f;
  engine::Ref<engine::Transform> target;

  void OnStart() override;
  // SUCCESS once the target is farther than evadeDistance; FAILURE without a target.
  LocomotionStatus OnUpdate() override;
  void OnReset() override;

  // One look-ahead step away from the predicted target position (see TargetPrediction.h).
  engine::Vector3 Target();

 private:
  engine::Vector3 _targetPosition{0.0f};
};

}  // namespace Daruvex::AI::Locomotion
