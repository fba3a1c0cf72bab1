/*
 * Holds the settings of the task beside the behaviour that does the following; _follow sees a new
 * moveDistance only after another OnStart, but a new target at the next Run.
 */
#pragma once
// Follow: stay near the target; never ends by itself.
#include "framework/ai/Action.h"
#include "framework/ai/SharedSceneObject.h"
#include "framework/ai/locomotion/Follow.h"
#include "framework/ai/tasks/NavMeshLocomotionImpl.h"

namespace Daruvex::AI::BT {

class FollowImpl : public NavMeshLocomotionImpl {
 public:
  float moveDistance = 2.0f;
  SharedSceneObject target;

  void OnStart() override;
  void OnEnd() override { _follow.OnEnd(); }
  TaskStatus Run() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  Locomotion::Follow _follow;
};

class Follow : public Action<FollowImpl> {};

}  // namespace Daruvex::AI::BT
