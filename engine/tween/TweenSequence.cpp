/*
 * Lays tweens and callbacks out on one timeline and, as the head moves, renders each tween at its
 * own local time. Tweens come in through Place, which refuses unsuitable ones and extends length_;
 * once the sequence has started, the layout is fixed. MoveHead then walks the entries, using their
 * state to skip those it need not touch.
 */
#include "engine/tween/TweenSequence.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

TweenSequence::~TweenSequence() = default;

// Moves from the pointer only on success, so a refused tween is destroyed with the caller's
// by-value parameter.
bool TweenSequence::Place(float time, std::unique_ptr<Tween>& tween, const char* what) {
  if (!tween) return false;
  const std::string op = std::string("TweenSequence.") + what + ": ";
  if (Started()) {
    Log::Error(op + "the sequence has already started");
    return false;
  }
  if (tween.get() == this || tween->Nested() || tween->Started() || tween->Killed()) {
    Log::Error(op + "only a fresh tween that sits in no other sequence can be added");
    return false;
  }
  if (tween->Loops() < 0) {
    Log::Error(op + "a tween with endless loops cannot be part of a sequence");
    return false;
  }
  if (!std::isfinite(time) || time < 0.0f) time = 0.0f;
  Entry e;
  e.start = time;
  // Measured once, so delay and loops must be set before the tween is added. Appending 2 s,
  // joining 3 s and appending 1 s gives starts 0, 0 and 3 and a length of 4.
  e.span = tween->Span();
  tween->parent_ = this;
  e.tween = std::move(tween);
  length_ = std::max(length_, e.start + e.span);
  lastStart_ = e.start;
  entries_.push_back(std::move(e));
  return true;
}

bool TweenSequence::Append(std::unique_ptr<Tween> tween) { return Place(length_, tween, "Append"); }
bool TweenSequence::Join(std::unique_ptr<Tween> tween) { return Place(lastStart_, tween, "Join"); }
bool TweenSequence::Insert(float time, std::unique_ptr<Tween> tween) { return Place(time, tween, "Insert"); }

// Adds no entry and leaves lastStart_ alone, so a following Join still lines up with the previous
// tween.
void TweenSequence::AppendInterval(float seconds) {
  if (Started() || !std::isfinite(seconds) || seconds <= 0.0f) return;
  length_ += seconds;
}

void TweenSequence::PrependInterval(float seconds) {
  if (Started() || !std::isfinite(seconds) || seconds <= 0.0f) return;
  for (Entry& e : entries_) e.start += seconds;
  lastStart_ += seconds;
  length_ += seconds;
}

void TweenSequence::AppendCallback(std::function<void()> fn) { InsertCallback(length_, std::move(fn)); }

void TweenSequence::InsertCallback(float time, std::function<void()> fn) {
  if (Started() || !fn) return;
  Entry e;
  e.start = std::isfinite(time) ? std::max(0.0f, time) : 0.0f;
  e.callback = std::move(fn);
  length_ = std::max(length_, e.start);
  entries_.push_back(std::move(e));
}

void TweenSequence::Render(Entry& e, float local) {
  Tween& t = *e.tween;
  if (t.Killed()) return;
  t.Goto(std::clamp(local, 0.0f, e.span));
}

void TweenSequence::MoveHead(float from, float to, bool jump) {
  // Entries are rendered in layout order going forward and in reverse going back, so that of two
  // entries on one value the later one in playing direction has the last word.
  const bool forward = to > from || (to == from && !jump);
  if (forward) {
    for (Entry& e : entries_) {
      if (Killed()) return;
      if (e.state == EntryState::AT_END || e.start > to) continue;
      if (!e.tween) {
        // Marked before firing, so a callback that moves the head again does not run twice. A jump
        // marks it without firing.
        e.state = EntryState::AT_END;
        if (!jump) Fire(e.callback);
        continue;
      }
      const float local = to - e.start;
      Render(e, local);
      e.state = local >= e.span ? EntryState::AT_END : EntryState::RUNNING;
    }
    return;
  }
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (Killed()) return;
    Entry& e = *it;
    if (e.state == EntryState::AT_START) continue;
    if (!e.tween) {
      // Going back fires no callback; it only becomes due again once the head is before its start.
      if (to < e.start) e.state = EntryState::AT_START;
      continue;
    }
    // An entry that ends before the new head stays at its end: moving back from 5 to 3 leaves one
    // spanning 0 to 2 untouched.
    if (e.start + e.span < to) continue;
    const float local = to - e.start;
    Render(e, local);
    e.state = local <= 0.0f ? EntryState::AT_START : EntryState::RUNNING;
  }
}

}  // namespace engine
