/*
 * Fires timed calls on an animator by walking a sorted event list with a cursor. Settle
 * establishes the time order that both End and the cursor in ProcessFrame depend on, so it has to
 * run before either is used. CreateBehaviour binds the resolved animator to a behaviour that reads
 * the track's events in place; the track must stay alive and its list unchanged while that
 * behaviour runs.
 */
#include "engine/sequence/AnimatorTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/sequence/ClipGraphContext.h"

namespace engine {

const char* ToString(AnimatorAction action) {
  switch (action) {
    case AnimatorAction::PLAY: return "PLAY";
    case AnimatorAction::TRIGGER: return "TRIGGER";
    case AnimatorAction::SET_FLOAT: return "SET_FLOAT";
    case AnimatorAction::SET_INTEGER: return "SET_INTEGER";
    case AnimatorAction::SET_BOOL: return "SET_BOOL";
  }
  return "?";
}

void AnimatorEvent::VisitFields(FieldVisitor& v) {
  v.Visit("time", time);
  VisitField(v, "action", action);
  v.Visit("name", name);
  v.Visit("layer", layer);
  v.Visit("value", value);
}

// Events have no length, so the last one's time is the end; this holds once Settle has sorted the
// list.
double AnimatorTrack::End() const { return events.empty() ? 0.0 : events.back().time; }

void AnimatorTrack::Settle(const TrackProblem& report) {
  // The callback returns the reason to drop an entry, or null to keep it. The checks run in order,
  // so an event with several faults is reported for the first one.
  SettleList(
      events, "events",
      [](const AnimatorEvent& e) -> const char* {
        if (e.time < 0.0) return "an event's time cannot be negative";
        if (e.name.empty()) return "an event needs the name of a state or parameter";
        if (static_cast<int>(e.action) < 0 || static_cast<int>(e.action) > static_cast<int>(AnimatorAction::SET_BOOL)) {
          return "an event's action is 0 (play), 1 (trigger), 2 (float), 3 (integer) or 4 (bool)";
        }
        return nullptr;
      },
      [](const AnimatorEvent& e) { return e.time; }, report);
}

std::unique_ptr<ClipBehaviour> AnimatorTrack::CreateBehaviour(ClipGraphContext& context) const {
  Animator* animator = context.Resolve(target, "target");
  if (animator == nullptr) return nullptr;
  return std::make_unique<AnimatorTrackBehaviour>(*this, Ref<Animator>(animator));
}

void AnimatorTrack::VisitFields(FieldVisitor& v) {
  VisitField(v, "target", target);
  VisitField(v, "events", events);
}

void AnimatorTrackBehaviour::ProcessFrame(const ClipFrame& frame) {
  const double t = frame.localTime;
  // lastTime_ starts at -1, so a first frame at 0 is no rewind. An equal time does not reset the
  // cursor either, so evaluating the same time twice does not fire an event again.
  if (t < lastTime_) next_ = 0;
  lastTime_ = t;
  Animator* animator = target_.Get();
  if (animator == nullptr) return;
  const std::vector<AnimatorEvent>& events = track_.events;
  while (next_ < events.size() && events[next_].time <= t) Fire(*animator, events[next_++]);
}

void AnimatorTrackBehaviour::Fire(Animator& animator, const AnimatorEvent& e) const {
  switch (e.action) {
    case AnimatorAction::PLAY: animator.Play(e.name, e.layer); break;
    case AnimatorAction::TRIGGER: animator.SetTrigger(e.name); break;
    case AnimatorAction::SET_FLOAT: animator.SetFloat(e.name, e.value); break;
    // lround goes to the nearest integer, with halves away from zero: 2.5 gives 3 and -2.5 gives
    // -3, where a bare cast would give 2 and -2.
    case AnimatorAction::SET_INTEGER: animator.SetInteger(e.name, static_cast<int>(std::lround(e.value))); break;
    case AnimatorAction::SET_BOOL: animator.SetBool(e.name, e.value != 0.0f); break;
  }
}

}  // namespace engine
