#pragma once
// Walks the agent to where a moving target is about to be, until it gets there.
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "framework/ai/locomotion/NavMeshLocomotion.h"

namespace Daruvex::AI::Locomotion {

class Pursue : public NavMeshLocomotion {
 public:
  float targetDistPrediction = 20.0f;
  float targetDistPredictionMult = 20.0f;
  engine::Ref<engine::Transform> target;

  void OnStart() override;
  // SUCCESS on arrival at the predicted point; FAILURE without a target.
  LocomotionStatus OnUpdate() override;
  void OnReset() override;

  // The predicted target position (see TargetPrediction.h).
  engine::Vector3 Target();

 private:
  engine::Vector3 _targetPosition{0.0f};
};

}  // namespace Daruvex::AI::Locomotion
