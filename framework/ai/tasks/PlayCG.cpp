/*
 * Plays a cutscene at most once per task object. OnAwake finds the director, OnStart plays it, and
 * Run reports how it stands.
 */
#include "framework/ai/tasks/PlayCG.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Daruvex::AI::BT {

engine::Ref<engine::SequenceDirector> FindCutsceneDirector(const SharedSceneObject& cg, const char* task) {
  const engine::SceneObject* o = cg.Value().Get();
  engine::SequenceDirector* director = o != nullptr ? o->GetComponent<engine::SequenceDirector>() : nullptr;
  if (director == nullptr) {
    engine::Log::Error(o == nullptr ? fmt::format("{0}: no cg object", task)
                                    : fmt::format("{0}: '{1}' has no sequence director", task, o->Name()),
                       o);
  }
  return director;
}

void PlayCGImpl::OnAwake() { _director = FindCutsceneDirector(cg, "PlayCG"); }

void PlayCGImpl::OnStart() {
  // A later start does not replay; Run then gives SUCCESS unless it still has to wait for a
  // playing director.
  if (_hasBeenPlayed) return;
  if (engine::SequenceDirector* d = _director.Get()) {
    d->Play();
    // Set only after Play, so a start without a director does not use up the single play.
    _hasBeenPlayed = true;
  }
}

TaskStatus PlayCGImpl::Run() {
  const engine::SequenceDirector* d = _director.Get();
  // A director that is gone after it was played is no failure: the task falls through to SUCCESS.
  if (d == nullptr && !_hasBeenPlayed) return TaskStatus::FAILURE;
  if (d != nullptr && d->IsPlaying() && waitUntilPlayDone) return TaskStatus::RUNNING;
  return TaskStatus::SUCCESS;
}

void PlayCGImpl::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "cg", cg);
  engine::VisitField(v, "waitUntilPlayDone", waitUntilPlayDone);
}

}  // namespace Daruvex::AI::BT
