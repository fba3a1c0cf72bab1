#include "engine/core/Routine.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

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
const Clock* CurrentClock() {
  World* w = World::Current();
  return w ? &w->GetClock() : nullptr;
}
int CurrentFrame() {
  const Clock* c = CurrentClock();
  return c ? c->FrameCount() : 0;
}
}  // namespace

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
  wait = RoutineWait::NEXT_FRAME;
  waitFrame = CurrentFrame();
  return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) {
  wait = RoutineWait::END_OF_FRAME;
  waitFrame = CurrentFrame();
  return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitSeconds w) {
  const Clock* c = CurrentClock();
  wait = RoutineWait::SECONDS;
  waitFrame = CurrentFrame();
  waitUntil = (c ? c->Time() : 0.0f) + static_cast<double>(w.seconds);
  return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitRealSeconds w) {
  const Clock* c = CurrentClock();
  wait = RoutineWait::REAL_SECONDS;
  waitFrame = CurrentFrame();
  waitUntil = (c ? c->RealtimeSinceStartup() : 0.0) + static_cast<double>(w.seconds);
  return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitRoutine w) {
  wait = RoutineWait::ROUTINE;
  waitFrame = CurrentFrame();
  waitFor = w.handle;
  return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) {
  wait = RoutineWait::CONDITION;
  waitFrame = CurrentFrame();
  condition = std::move(w.condition);
  return {};
}

Routine::promise_type::NestedAwaiter Routine::promise_type::await_transform(Routine nested) {
  World* w = World::Current();
  if (w == nullptr || !nested.Valid()) return NestedAwaiter{true};
  const RoutineHandle child = w->Routines().StartNested(selfId, std::move(nested));
  if (!w->Routines().IsRunning(child)) return NestedAwaiter{true};
  wait = RoutineWait::ROUTINE;
  waitFrame = CurrentFrame();
  waitFor = child;
  return NestedAwaiter{false};
}

}  // namespace engine
