#pragma once
// Pursue: walk to where the moving target is about to be, until there.
#include "framework/ai/Action.h"
#include "framework/ai/SharedSceneObject.h"
#include "framework/ai/locomotion/Pursue.h"
#include "framework/ai/tasks/NavMeshLocomotionImpl.h"

namespace Daruvex::AI::BT {

class PursueImpl : public NavMeshLocomotionImpl {
 public:
  float targetDistPrediction = 20.0f;
  float targetDistPredictionMult = 20.0f;
  SharedSceneObject target;

  void OnStart() override;
  void OnEnd() override { _pursue.OnEnd(); }
  TaskStatus Run() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  Locomotion::Pursue _pursue;
};

class Pursue : public Action<PursueImpl> {};

}  // namespace Daruvex::AI::BT
