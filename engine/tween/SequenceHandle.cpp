/*
 * Lays out a tween sequence through a handle. Append, Join and Insert all go through Place, which
 * checks the tween, takes it out of the TweenSystem and moves it into the sequence; intervals and
 * callbacks are passed straight on. The sequence is looked up anew on each call, so a dead handle
 * does nothing, and the builder calls return the handle for chaining.
 */
#include "engine/tween/SequenceHandle.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

// The cast also yields null when the handle leads to a tween of another kind, so one null check
// covers both cases.
TweenSequence* SequenceHandle::Sequence() const { return dynamic_cast<TweenSequence*>(Get()); }

float SequenceHandle::Duration() const {
  TweenSequence* s = Sequence();
  return s != nullptr ? s->Duration() : 0.0f;
}

// `how` is 0 to append and 1 to join; other values insert, the only case that reads `time`.
SequenceHandle& SequenceHandle::Place(int how, float time, const TweenHandle& tween) {
  TweenSequence* s = Sequence();
  TweenSystem* system = TweenSystem::Current();
  if (s == nullptr || system == nullptr) return *this;
  if (tween.Get() == s) {
    Log::Error("TweenSequence: a sequence cannot contain itself");
    return *this;
  }
  if (s->Started()) {
    Log::Error("TweenSequence: the sequence has already started");
    return *this;
  }
  Tween* t = tween.Get();
  if (t == nullptr || t->Nested() || t->Started()) {
    Log::Error("TweenSequence: only a fresh tween that sits in no other sequence can be added");
    return *this;
  }
  // Ownership moves here, after the checks, so a tween they turn down stays with its present
  // owner.
  std::unique_ptr<Tween> owned = system->TakeForNesting(tween);
  if (!owned) return *this;
  bool placed = false;
  switch (how) {
    case 0: placed = s->Append(std::move(owned)); break;
    case 1: placed = s->Join(std::move(owned)); break;
    default: placed = s->Insert(time, std::move(owned)); break;
  }
  (void)placed;  // a refused tween was reported and is gone with `owned`
  return *this;
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) { return Place(0, 0.0f, tween); }
SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) { return Place(1, 0.0f, tween); }
SequenceHandle& SequenceHandle::Insert(float time, const TweenHandle& tween) { return Place(2, time, tween); }

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
  if (TweenSequence* s = Sequence()) s->AppendInterval(seconds);
  return *this;
}
SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
  if (TweenSequence* s = Sequence()) s->PrependInterval(seconds);
  return *this;
}
SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> fn) {
  if (TweenSequence* s = Sequence()) s->AppendCallback(std::move(fn));
  return *this;
}
SequenceHandle& SequenceHandle::InsertCallback(float time, std::function<void()> fn) {
  if (TweenSequence* s = Sequence()) s->InsertCallback(time, std::move(fn));
  return *this;
}

}  // namespace engine
