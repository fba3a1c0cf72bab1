/*
 * Pairs the task's public settings with the behaviour object that works on copies of them: a
 * changed distance counts from the next OnStart, while a changed target counts from the next Run.
 */
#pragma once
// Flee: walk away from the target until fleedDistance away.
#include "framework/ai/Action.h"
#include "framework/ai/SharedSceneObject.h"
#include "framework/ai/locomotion/Flee.h"
#include "framework/ai/tasks/NavMeshLocomotionImpl.h"

namespace Daruvex::AI::BT {

class FleeImpl : public NavMeshLocomotionImpl {
 public:
  float fleedDistance = 20.0f;
  float lookAheadDistance = 5.0f;
  SharedSceneObject target;

  void OnStart() override;
  void OnEnd() override { _flee.OnEnd(); }
  TaskStatus Run() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  Locomotion::Flee _flee;
};

class Flee : public Action<FleeImpl> {};

}  // namespace Daruvex::AI::BT
