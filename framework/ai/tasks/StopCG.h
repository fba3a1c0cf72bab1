#pragma once
// StopCG: stops the cutscene on the `cg` object's sequence director.
#include "engine/core/Ref.h"
#include "engine/sequence/SequenceDirector.h"
#include "framework/ai/Action.h"
#include "framework/ai/ActionImpl.h"
#include "framework/ai/SharedSceneObject.h"

namespace Daruvex::AI::BT {

class StopCGImpl : public ActionImpl {
 public:
  SharedSceneObject cg;

  void OnAwake() override;
  void OnStart() override;
  // FAILURE when there is no director to stop.
  TaskStatus Run() override { return _director ? TaskStatus::SUCCESS : TaskStatus::FAILURE; }
  void VisitFields(engine::FieldVisitor& v) override { engine::VisitField(v, "cg", cg); }

 private:
  engine::Ref<engine::SequenceDirector> _director;
};

class StopCG : public Action<StopCGImpl> {};

}  // namespace Daruvex::AI::BT
