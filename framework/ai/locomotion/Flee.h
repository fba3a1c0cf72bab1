#pragma once
// Walks the agent away from a target, a look-ahead step at a time, until it is fleedDistance
// away; fails when the agent is cornered (no step onto the mesh, or stuck).
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "framework/ai/locomotion/NavMeshLocomotion.h"

namespace Daruvex::AI::Locomotion {

class Flee : public NavMeshLocomotion {
 public:
  float fleedDistance = 20.0f;
  float lookAheadDistance = 5.0f;
  engine::Ref<engine::Transform> target;

  void OnStart() override;
  // SUCCESS once far enough; FAILURE without a target, when cornered or stuck.
  LocomotionStatus OnUpdate() override;
  void OnReset() override;
  // The destination moved onto the mesh first; false when there is no mesh point near it.
  bool SetDestination(const engine::Vector3& destination) override;

  // One look-ahead step straight away from the target.
  engine::Vector3 Target() const;

 private:
  bool _hasMoved = false;
};

}  // namespace Daruvex::AI::Locomotion
