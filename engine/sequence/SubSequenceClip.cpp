/*
 * Lets one director drive another: the asset resolves the target while the graph is built, and its
 * behaviour plays and stops that director from the clip's hooks.
 */
#include "engine/sequence/SubSequenceClip.h"

#include "engine/core/Log.h"
#include "engine/sequence/SequenceDirector.h"

namespace engine {

void SubSequenceBehaviour::OnBehaviourPlay(const ClipFrame&) {
  if (SequenceDirector* d = subDirector.Get()) d->Play();
}

// Pausing the outer director also lands here, so with stopWithClip the other one goes back to time
// 0 and starts over once the outer one resumes inside the clip.
void SubSequenceBehaviour::OnBehaviourPause(const ClipFrame&) {
  if (!stopWithClip) return;
  if (SequenceDirector* d = subDirector.Get()) d->Stop();
}

void SubSequenceBehaviour::OnGraphStop() {
  if (!stopWithClip) return;
  if (SequenceDirector* d = subDirector.Get()) d->Stop();
}

std::unique_ptr<ClipBehaviour> SubSequenceClip::CreateBehaviour(ClipGraphContext& context) const {
  auto b = std::make_unique<SubSequenceBehaviour>();
  SequenceDirector* d = context.Resolve(director, "director");
  if (d == &context.Director()) {
    // Starting itself would restart the graph that is being built.
    Log::Error("a sub-sequence clip cannot play its own director", &d->GetSceneObject());
    // The clip stays in the graph, with hooks that find no director and do nothing.
    d = nullptr;
  }
  b->subDirector = d;
  b->stopWithClip = stopWithClip;
  return b;
}

void SubSequenceClip::VisitFields(FieldVisitor& v) {
  VisitField(v, "director", director);
  VisitField(v, "stopWithClip", stopWithClip);
}

}  // namespace engine
