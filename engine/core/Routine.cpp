/*
 * Turns each co_await of a routine into data the scheduler can poll. An await_transform overload
 * runs while the routine is still executing and writes into the promise what it waits for and
 * since which frame; the awaiter it returns then suspends the routine, and RoutineScheduler reads
 * those fields to decide when to resume. Awaiting another Routine starts it on the same scheduler
 * and may not suspend at all.
 */
#include "engine/core/Routine.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// The coroutine then reaches its final suspend point, so RoutineScheduler::Resume sees it as done
// and finishes it like a normal end.
void Routine::promise_type::unhandled_exception() {
  // Nothing throws out of a frame step: the routine ends and the failure is logged.
  failed = true;
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Exception(std::string("routine failed: ") + e.what());
  } catch (...) {
    Log::Exception("routine failed with an unknown exception");
  }
}

namespace {
const Clock* ClockOf(const RoutineScheduler* scheduler) { return scheduler ? &scheduler->GetClock() : nullptr; }
int FrameOf(const RoutineScheduler* scheduler) {
  const Clock* c = ClockOf(scheduler);
  return c ? c->FrameCount() : 0;
}
}  // namespace

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
  wait = RoutineWait::NEXT_FRAME;
  waitFrame = FrameOf(scheduler);
  return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) {
  wait = RoutineWait::END_OF_FRAME;
  waitFrame = FrameOf(scheduler);
  return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitSeconds w) {
  const Clock* c = ClockOf(scheduler);
  wait = RoutineWait::SECONDS;
  waitFrame = FrameOf(scheduler);
  // A fixed deadline on the clock: at time 12.0, a wait of 0.5 ends on the first later frame with
  // Time() at or above 12.5.
  waitUntil = (c ? c->Time() : 0.0f) + static_cast<double>(w.seconds);
  return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitRealSeconds w) {
  const Clock* c = ClockOf(scheduler);
  wait = RoutineWait::REAL_SECONDS;
  waitFrame = FrameOf(scheduler);
  waitUntil = (c ? c->RealtimeSinceStartup() : 0.0) + static_cast<double>(w.seconds);
  return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitRoutine w) {
  wait = RoutineWait::ROUTINE;
  waitFrame = FrameOf(scheduler);
  waitFor = w.handle;
  return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) {
  wait = RoutineWait::CONDITION;
  waitFrame = FrameOf(scheduler);
  condition = std::move(w.condition);
  return {};
}

Routine::promise_type::NestedAwaiter Routine::promise_type::await_transform(Routine nested) {
  if (scheduler == nullptr || !nested.Valid()) return NestedAwaiter{true};
  const RoutineHandle child = scheduler->StartNested(selfId, std::move(nested));
  // Covers a child that ended in its first step and one that could not start (empty handle): the
  // parent goes on without suspending.
  if (!scheduler->IsRunning(child)) return NestedAwaiter{true};
  wait = RoutineWait::ROUTINE;
  waitFrame = FrameOf(scheduler);
  waitFor = child;
  return NestedAwaiter{false};
}

}  // namespace engine
