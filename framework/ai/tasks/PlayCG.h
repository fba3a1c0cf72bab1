#pragma once
// PlayCG: plays the cutscene on the `cg` object's sequence director, once per loaded tree, and
// (with waitUntilPlayDone) runs until it has finished.
#include "engine/core/Ref.h"
#include "engine/sequence/SequenceDirector.h"
#include "framework/ai/Action.h"
#include "framework/ai/ActionImpl.h"
#include "framework/ai/SharedSceneObject.h"

namespace Daruvex::AI::BT {

class PlayCGImpl : public ActionImpl {
 public:
  SharedSceneObject cg;
  bool waitUntilPlayDone = true;

  void OnAwake() override;
  void OnStart() override;
  // FAILURE when there is no director to play.
  TaskStatus Run() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  bool _hasBeenPlayed = false;
  engine::Ref<engine::SequenceDirector> _director;
};

class PlayCG : public Action<PlayCGImpl> {};

// The director of the `cg` object, logged as an error when there is none.
engine::Ref<engine::SequenceDirector> FindCutsceneDirector(const SharedSceneObject& cg, const char* task);

}  // namespace Daruvex::AI::BT
