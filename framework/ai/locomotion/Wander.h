#pragma once
// Walks the agent from random point to random point ahead of it (or round a fixed centre),
// pausing at each. Never ends by itself.
#include "engine/math/Vector.h"
#include "framework/ai/locomotion/WanderingLocomotion.h"

namespace Daruvex::AI::Locomotion {

class Wander : public WanderingLocomotion {
 public:
  bool fixedCenter = false;  // points round the centre given at creation, not ahead of the agent

  explicit Wander(const engine::Vector3& center) : WanderingLocomotion(center) {}

  // The base start, then the agent stops where it is.
  void OnStart() override;
  // RUNNING.
  LocomotionStatus OnUpdate() override;
  void OnReset() override { NavMeshLocomotion::OnReset(); }

  // Without a fixed centre the heading drifts from the agent's forward by wanderRate per try.
  bool TrySetTarget() override;
};

}  // namespace Daruvex::AI::Locomotion
