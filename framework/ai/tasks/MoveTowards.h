#pragma once
// MoveTowards: move the owner's transform straight to the target; waits while there is none.
#include "framework/ai/Action.h"
#include "framework/ai/ActionImpl.h"
#include "framework/ai/SharedSceneObject.h"
#include "framework/ai/locomotion/MoveTowards.h"

namespace Daruvex::AI::BT {

class MoveTowardsImpl : public ActionImpl {
 public:
  float speed = 10.0f;
  float angularSpeed = 120.0f;
  float arriveDistance = 0.5f;
  bool lookAtTarget = true;
  SharedSceneObject target;

  void OnStart() override;
  // RUNNING without moving while the target variable is unset.
  TaskStatus Run() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  Locomotion::MoveTowards _moveTowards;
};

class MoveTowards : public Action<MoveTowardsImpl> {};

}  // namespace Daruvex::AI::BT
