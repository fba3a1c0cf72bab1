#pragma once
// Evade: keep away from where the moving target is about to be, until evadeDistance away.
#include "framework/ai/Action.h"
#include "framework/ai/SharedSceneObject.h"
#include "framework/ai/locomotion/Evade.h"
#include "framework/ai/tasks/NavMeshLocomotionImpl.h"

namespace Daruvex::AI::BT {

class EvadeImpl : public NavMeshLocomotionImpl {
 public:
  float evadeDistance = 10.0f;
  float lookAheadDistance = 5.0f;
  float targetDistPrediction = 20.0f;
  float targetDistPredictionMult = 20.0f;
  SharedSceneObject target;

  void OnStart() override;
  void OnEnd() override { _evade.OnEnd(); }
  TaskStatus Run() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  Locomotion::Evade _evade;
};

class Evade : public Action<EvadeImpl> {};

}  // namespace Daruvex::AI::BT
