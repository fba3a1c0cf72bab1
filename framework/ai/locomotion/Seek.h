#pragma once
// Walks the agent to a target (or a point) on the navigation mesh, following it as it moves; an
// unreachable goal is replaced by the reachable point nearest to it.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/navigation/NavigationPath.h"
#include "framework/ai/locomotion/NavMeshLocomotion.h"

namespace Daruvex::AI::Locomotion {

class Seek : public NavMeshLocomotion {
 public:
  engine::Ref<engine::Transform> target;
  engine::Vector3 targetPosition{0.0f};  // used without a target
  std::function<void()> onMove;     // the first destination is set
  std::function<void()> onMoving;   // a tick set the destination again
  std::function<void()> onArrived;  // the destination was reached

  Seek();

  void OnStart() override;
  // SUCCESS on arrival, RUNNING until then.
  LocomotionStatus OnUpdate() override;
  void OnReset() override;

  // The end of the path to the goal: the goal itself when reachable, the nearest reachable
  // point otherwise, where the agent stands when no path exists.
  engine::Vector3 Target();

 private:
  engine::NavigationPath path_;  // reused from tick to tick
};

}  // namespace Daruvex::AI::Locomotion
