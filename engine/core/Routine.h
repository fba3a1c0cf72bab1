#pragma once
// Step-wise routines: C++20 coroutines that a component starts and the frame loop resumes.
//
//   engine::Routine Blink(...) { for (;;) { ...; co_await engine::WaitSeconds{0.5f}; } }
//   handle = StartRoutine(Blink(...));   // the first step runs inside this call
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

class RoutineScheduler;

// Names one started routine; empty when nothing was started.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// Things a routine can wait for.
struct NextFrame {};
struct EndOfFrame {};
struct WaitSeconds {  // scaled time
  float seconds = 0.0f;
};
struct WaitRealSeconds {  // real time, whatever the time scale
  float seconds = 0.0f;
};
struct WaitRoutine {  // until another routine has finished or stopped
  RoutineHandle handle;
};
struct WaitUntil {  // checked once per frame
  std::function<bool()> condition;
};

enum class RoutineWait : int { NONE = 0, NEXT_FRAME = 1, END_OF_FRAME = 2, SECONDS = 3, REAL_SECONDS = 4, ROUTINE = 5, CONDITION = 6 };

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct WaitAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineWait wait = RoutineWait::NONE;
    int waitFrame = 0;        // frame at which it began waiting
    double waitUntil = 0.0;   // scaled or real time at which it may go on
    RoutineHandle waitFor;    // the routine it waits for
    std::function<bool()> condition;
    bool failed = false;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(EndOfFrame);
    WaitAwaiter await_transform(WaitSeconds w);
    WaitAwaiter await_transform(WaitRealSeconds w);
    WaitAwaiter await_transform(WaitRoutine w);
    WaitAwaiter await_transform(WaitUntil w);
    // Awaiting a nested routine starts it with the same owner and waits for it to end.
    struct NestedAwaiter {
      bool done;
      bool await_ready() const noexcept { return done; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };
    NestedAwaiter await_transform(Routine nested);

    // Set by the scheduler that runs the routine: waits read its clock and nested starts go to
    // it, whichever world is current.
    uint64_t selfId = 0;
    RoutineScheduler* scheduler = nullptr;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Valid() const { return static_cast<bool>(handle_); }
  // Hands the coroutine to the scheduler.
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

}  // namespace engine
