/*
 * Keeps two polled lists: started coroutines and timed callbacks. Start takes over a coroutine's
 * frame and runs its first step; ResumeFrame and ResumeEndOfFrame then walk the list in start
 * order and resume those whose wait is over. Routines and callbacks can start, stop or cancel
 * others during a walk, so finished entries are first marked and erased only when nothing is
 * running. Owners are held as weak handles, so a destroyed one is noticed at a later pass.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  for (Entry& e : entries_) {
    if (e.coroutine) e.coroutine.destroy();
  }
}

// Ids start at 1, so an empty handle (id 0) finds nothing, like one whose entry was erased. The
// pointer holds only until entries_ grows or is compacted.
RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) {
  for (Entry& e : entries_) {
    if (e.id == id) return &e;
  }
  return nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) const {
  for (const Entry& e : entries_) {
    if (e.id == id) return &e;
  }
  return nullptr;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, std::string_view name) {
  if (!routine.Valid()) return {};
  if (!owner.IsAlive() || !owner.GetSceneObject().ActiveInHierarchy()) {
    Log::Error("Routine '" + owner.GetSceneObject().Name() + "' couldn't be started: the object is inactive", &owner);
    return {};
  }
  const uint64_t id = nextId_++;
  entries_.push_back(Entry{id, routine.Release(), RefBase(&owner), false, false, false, std::string(name)});
  Routine::promise_type& promise = entries_.back().coroutine.promise();
  // Set before the first step, since waits in that step already read them; the coroutine is
  // created suspended, which leaves room for this.
  promise.selfId = id;
  promise.scheduler = this;
  Resume(entries_.back());
  return RoutineHandle{id};
}

RoutineHandle RoutineScheduler::StartNested(uint64_t parentId, Routine nested) {
  const Entry* parent = Find(parentId);
  if (parent == nullptr) return {};
  auto* owner = dynamic_cast<Component*>(parent->owner.GetObject());
  if (owner == nullptr) return {};
  return Start(*owner, std::move(nested));
}

// Destroys the frame, and with it the routine's locals, right away; the entry stays, marked, until
// Compact, so indexes in use by a running pass remain valid.
void RoutineScheduler::Finish(Entry& e) {
  e.done = true;
  if (e.coroutine) {
    e.coroutine.destroy();
    e.coroutine = {};
  }
}

void RoutineScheduler::Resume(Entry& entry) {
  const uint64_t id = entry.id;
  // Index and coroutine handle are taken beforehand because resume() can grow entries_ and leave
  // `entry` dangling.
  const std::size_t index = static_cast<std::size_t>(&entry - entries_.data());
  entry.running = true;
  entry.coroutine.promise().wait = RoutineWait::NONE;
  ++resumeDepth_;
  Routine::Handle h = entry.coroutine;
  h.resume();
  --resumeDepth_;
  // The routine may have started others, which can move the list; but nothing is removed while
  // a routine runs (Compact waits), so its slot is where it was: no search per resume.
  Entry* e = index < entries_.size() && entries_[index].id == id ? &entries_[index] : Find(id);
  if (e == nullptr) return;
  e->running = false;
  if (e->stopRequested || h.done()) Finish(*e);
}

void RoutineScheduler::StopEntry(Entry& e) {
  if (e.done) return;
  if (e.running) {
    e.stopRequested = true;  // it cannot be destroyed while it runs; it ends when it suspends
  } else {
    Finish(e);
  }
}

bool RoutineScheduler::OwnedBy(const Entry& e, const Component& owner) {
  // Compare by slot: the owner may already be destroyed and its handle released.
  return e.owner.Index() == owner.HandleIndex() && e.owner.Generation() == owner.HandleGeneration();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (Entry* e = Find(handle.id)) StopEntry(*e);
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (Entry& e : entries_) {
    if (OwnedBy(e, owner)) StopEntry(e);
  }
}

void RoutineScheduler::Stop(const Component& owner, std::string_view name) {
  // Unnamed routines, nested ones included, store an empty name; without this test an empty name
  // would stop all of the owner's unnamed routines.
  if (name.empty()) return;
  for (Entry& e : entries_) {
    if (e.name == name && OwnedBy(e, owner)) StopEntry(e);
  }
}

// A requested stop already counts as ended, so a routine waiting for this one may go on.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  const Entry* e = Find(handle.id);
  return e != nullptr && !e->done && !e->stopRequested;
}

bool RoutineScheduler::IsRunning(const Component& owner, std::string_view name) const {
  if (name.empty()) return false;
  for (const Entry& e : entries_) {
    if (!e.done && !e.stopRequested && e.name == name && OwnedBy(e, owner)) return true;
  }
  return false;
}

int RoutineScheduler::RunningCount() const {
  int n = 0;
  for (const Entry& e : entries_) n += (!e.done && !e.stopRequested) ? 1 : 0;
  return n;
}

// Time waits also need a later frame: WaitSeconds{0} begun in frame 10 goes on in frame 11 at the
// earliest. A routine wait has no such test, so it can end in the same pass if the awaited routine
// finished earlier in the list. An empty condition counts as met.
bool RoutineScheduler::IsDue(const Entry& e, int frame) const {
  const auto& p = e.coroutine.promise();
  switch (p.wait) {
    case RoutineWait::NONE:
    case RoutineWait::NEXT_FRAME: return p.waitFrame < frame;
    case RoutineWait::END_OF_FRAME: return false;
    case RoutineWait::SECONDS: return p.waitFrame < frame && clock_.Time() >= p.waitUntil;
    case RoutineWait::REAL_SECONDS: return p.waitFrame < frame && clock_.RealtimeSinceStartup() >= p.waitUntil;
    case RoutineWait::ROUTINE: return !IsRunning(p.waitFor);
    case RoutineWait::CONDITION: return p.waitFrame < frame && (!p.condition || p.condition());
  }
  return false;
}

void RoutineScheduler::ResumeFrame(int frame) {
  frame_ = frame;
  // Routines started during this pass are left for the next frame.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.done || e.running) continue;
    if (!e.owner) {  // the owner was destroyed
      Finish(e);
      continue;
    }
    if (IsDue(e, frame)) Resume(e);
  }
  Compact();
}

void RoutineScheduler::ResumeEndOfFrame(int frame) {
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.done || e.running) continue;
    if (!e.owner) {
      Finish(e);
      continue;
    }
    const auto& p = e.coroutine.promise();
    // With `<=`, a wait begun in frame 10 ends at the close of frame 10; waiting again lasts until
    // the next pass, as each entry is visited once.
    if (p.wait == RoutineWait::END_OF_FRAME && p.waitFrame <= frame) Resume(e);
  }
  Compact();
}

void RoutineScheduler::Compact() {
  if (resumeDepth_ > 0) return;
  std::erase_if(entries_, [](const Entry& e) { return e.done; });
}

// ---- Delayed calls ---------------------------------------------------------------------------

void RoutineScheduler::Invoke(Component& owner, std::string_view name, float delay, std::function<void()> fn) {
  // A negative delay counts as zero.
  calls_.push_back(DelayedCall{RefBase(&owner), std::string(name), clock_.Time() + static_cast<double>(std::max(delay, 0.0f)),
                               nextCallOrder_++, std::move(fn), false});
}

void RoutineScheduler::CancelInvoke(const Component& owner, std::string_view name) {
  const RefBase ref(&owner);
  for (DelayedCall& c : calls_) {
    // Only marked, since a callback may cancel while RunDueCalls is walking calls_; the outermost
    // RunDueCalls erases it.
    if (c.owner == ref && c.name == name) c.cancelled = true;
  }
}

void RoutineScheduler::CancelInvoke(const Component& owner) {
  const RefBase ref(&owner);
  for (DelayedCall& c : calls_) {
    if (c.owner == ref) c.cancelled = true;
  }
}

bool RoutineScheduler::IsInvoking(const Component& owner, std::string_view name) const {
  const RefBase ref(&owner);
  for (const DelayedCall& c : calls_) {
    if (!c.cancelled && c.owner == ref && c.name == name) return true;
  }
  return false;
}

bool RoutineScheduler::IsInvoking(const Component& owner) const {
  const RefBase ref(&owner);
  for (const DelayedCall& c : calls_) {
    if (!c.cancelled && c.owner == ref) return true;
  }
  return false;
}

void RoutineScheduler::RunDueCalls() {
  if (calls_.empty()) return;
  ++callDepth_;
  const double now = clock_.Time();
  const uint64_t orderLimit = nextCallOrder_;
  for (;;) {
    // Earliest due call first; calls scheduled while running wait for the next frame's pass.
    DelayedCall* next = nullptr;
    for (DelayedCall& c : calls_) {
      if (c.cancelled || c.due > now || c.order >= orderLimit) continue;
      // With now at 1.2, calls (due 1.0, order 5), (0.5, 7) and (1.0, 3) run in the order 7, 3, 5.
      // The search restarts after each call, so a callback can still cancel another that is due in
      // this pass.
      if (next == nullptr || c.due < next->due || (c.due == next->due && c.order < next->order)) next = &c;
    }
    if (next == nullptr) break;
    // Marked before it runs, so neither a nested pass nor IsInvoking takes it as still pending.
    next->cancelled = true;
    if (!next->owner) continue;  // its component was destroyed
    // Moved out first: fn may schedule calls, which can reallocate calls_ and destroy the function
    // being run.
    std::function<void()> fn = std::move(next->fn);
    if (fn) fn();
  }
  --callDepth_;
  if (callDepth_ == 0) std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });
}

}  // namespace engine
