/*
 * Finds the director once at awake; each start stops it if the handle still resolves.
 */
#include "framework/ai/tasks/StopCG.h"

#include "framework/ai/tasks/PlayCG.h"

namespace Daruvex::AI::BT {

void StopCGImpl::OnAwake() { _director = FindCutsceneDirector(cg, "StopCG"); }

void StopCGImpl::OnStart() {
  if (engine::SequenceDirector* d = _director.Get()) d->Stop();
}

}  // namespace Daruvex::AI::BT
