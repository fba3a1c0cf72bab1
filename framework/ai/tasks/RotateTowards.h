#pragma once
// RotateTowards: turn the owner's transform to face the target; waits while there is none.
#include "framework/ai/Action.h"
#include "framework/ai/ActionImpl.h"
#include "framework/ai/SharedSceneObject.h"
#include "framework/ai/locomotion/RotateTowards.h"

namespace Daruvex::AI::BT {

class RotateTowardsImpl : public ActionImpl {
 public:
  float angularSpeed = 120.0f;
  float rotationEpsilon = 0.5f;
  bool onlyYForTarget = false;
  SharedSceneObject target;

  void OnStart() override;
  // RUNNING without turning while the target variable is unset.
  TaskStatus Run() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  Locomotion::RotateTowards _rotateTowards;
};

class RotateTowards : public Action<RotateTowardsImpl> {};

}  // namespace Daruvex::AI::BT
