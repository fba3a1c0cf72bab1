/*
 * Switches a scene object on and off from a list of time spans. Settle repairs and sorts what
 * VisitFields exposes; CreateBehaviour then resolves the target and returns a behaviour that keeps
 * a reference to the track, so the track must outlive it. That behaviour notes the target's own
 * flag at graph start, asks ActiveAt for the due state in each processed frame, and applies
 * postPlayback when the graph stops.
 */
#include "engine/sequence/ActivationTrack.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/sequence/SequenceDirector.h"

namespace engine {

const char* ToString(PostPlayback mode) {
  switch (mode) {
    case PostPlayback::LEAVE_AS_IS: return "LEAVE_AS_IS";
    case PostPlayback::ACTIVE: return "ACTIVE";
    case PostPlayback::INACTIVE: return "INACTIVE";
    case PostPlayback::REVERT: return "REVERT";
  }
  return "?";
}

// Spans exclude their end, which `atEnd` relaxes: for a span with start 2 and duration 3, t = 5 is
// outside in an ordinary frame but inside in the closing one. No spans gives false.
bool ActivationTrack::ActiveAt(double t, bool atEnd) const {
  return std::any_of(spans.begin(), spans.end(),
                     [t, atEnd](const TrackSpan& s) { return s.Contains(t) || (atEnd && s.start <= t && s.End() >= t); });
}

double ActivationTrack::End() const { return LatestEnd(spans); }

void ActivationTrack::Settle(const TrackProblem& report) {
  // A stored number may match no enumerator, and OnGraphStop's switch has no default. A new last
  // enumerator must move this upper bound.
  if (static_cast<int>(postPlayback) < 0 || static_cast<int>(postPlayback) > static_cast<int>(PostPlayback::REVERT)) {
    report("postPlayback", "is 0 (LEAVE_AS_IS), 1 (ACTIVE), 2 (INACTIVE) or 3 (REVERT); LEAVE_AS_IS it is");
    postPlayback = PostPlayback::LEAVE_AS_IS;
  }
  SettleList(
      spans, "spans",
      [](const TrackSpan& s) { return s.start < 0.0 || s.duration < 0.0 ? "a span's start and duration cannot be negative" : nullptr; },
      [](const TrackSpan& s) { return s.start; }, report);
}

std::unique_ptr<ClipBehaviour> ActivationTrack::CreateBehaviour(ClipGraphContext& context) const {
  SceneObject* object = context.Resolve(target, "target");
  if (object == nullptr) return nullptr;
  // Switching off the director's own object (or one above it) would stop the sequence itself.
  const Transform& own = context.Director().GetTransform();
  // Tested here, before a behaviour exists, so a refused track leaves its target untouched.
  if (own.IsChildOf(object->GetTransform())) {
    Log::Error("an activation track cannot switch the object of its own director, '" + object->Name() + "'",
               &context.Director().GetSceneObject());
    return nullptr;
  }
  return std::make_unique<ActivationTrackBehaviour>(*this, Ref<SceneObject>(object));
}

void ActivationTrack::VisitFields(FieldVisitor& v) {
  VisitField(v, "target", target);
  VisitField(v, "postPlayback", postPlayback);
  VisitField(v, "spans", spans);
}

void ActivationTrackBehaviour::OnGraphStart() {
  if (SceneObject* o = target_.Get()) activeAtStart_ = o->ActiveSelf();
}

void ActivationTrackBehaviour::ProcessFrame(const ClipFrame& frame) {
  SceneObject* o = target_.Get();
  if (o == nullptr) return;
  // The track's clip spans the whole sequence: its end is the sequence's.
  const bool active = track_.ActiveAt(frame.localTime, frame.localTime >= frame.duration);
  // Compares the object's own flag, so SetActive is called on changes and not in every frame.
  if (o->ActiveSelf() != active) o->SetActive(active);
}

void ActivationTrackBehaviour::OnGraphStop() {
  SceneObject* o = target_.Get();
  if (o == nullptr) return;
  switch (track_.postPlayback) {
    case PostPlayback::LEAVE_AS_IS: break;
    case PostPlayback::ACTIVE: o->SetActive(true); break;
    case PostPlayback::INACTIVE: o->SetActive(false); break;
    case PostPlayback::REVERT: o->SetActive(activeAtStart_); break;
  }
}

}  // namespace engine
