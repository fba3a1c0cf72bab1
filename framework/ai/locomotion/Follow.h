#pragma once
// Keeps the agent near a target: walks to it whenever it has moved moveDistance, and stops once
// within moveDistance of it. Never ends by itself.
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "framework/ai/locomotion/NavMeshLocomotion.h"

namespace Daruvex::AI::Locomotion {

class Follow : public NavMeshLocomotion {
 public:
  engine::Ref<engine::Transform> target;
  float moveDistance = 2.0f;

  void OnStart() override;
  // RUNNING; FAILURE without a target.
  LocomotionStatus OnUpdate() override;
  void OnReset() override;

 private:
  engine::Vector3 _lastTargetPosition{0.0f};
  bool _hasMoved = false;
};

}  // namespace Daruvex::AI::Locomotion
