#pragma once
// Runs the step-wise routines of a world and its delayed one-off calls.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Clock;
class Component;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the first step at once. The handle stays valid (reads not running) once it ends. A
  // routine started under a name can be stopped by that name.
  RoutineHandle Start(Component& owner, Routine routine, std::string_view name = {});
  // Starts `nested` for the routine `parentId` (same owner); false when it ended in its first step.
  RoutineHandle StartNested(uint64_t parentId, Routine nested);
  void Stop(RoutineHandle handle);
  void StopAll(const Component& owner);
  // Every routine of `owner` started under `name`.
  void Stop(const Component& owner, std::string_view name);
  bool IsRunning(RoutineHandle handle) const;
  bool IsRunning(const Component& owner, std::string_view name) const;
  int RunningCount() const;
  // The clock its routines' waits and its delayed calls are timed on.
  const Clock& GetClock() const { return clock_; }

  // Frame steps: routines waiting for a frame, a time or another routine; then end-of-frame ones.
  void ResumeFrame(int frame);
  void ResumeEndOfFrame(int frame);

  // ---- Delayed calls ----------------------------------------------------------------------
  void Invoke(Component& owner, std::string_view name, float delay, std::function<void()> fn);
  void CancelInvoke(const Component& owner, std::string_view name);
  void CancelInvoke(const Component& owner);
  bool IsInvoking(const Component& owner, std::string_view name) const;
  bool IsInvoking(const Component& owner) const;
  // Runs the calls that are due, in due order (ties in scheduling order).
  void RunDueCalls();

 private:
  struct Entry {
    uint64_t id;
    Routine::Handle coroutine;
    RefBase owner;
    bool running;        // inside a resume right now
    bool stopRequested;  // stop asked while it was running
    bool done;
    std::string name;  // empty when started without one
  };
  struct DelayedCall {
    RefBase owner;
    std::string name;
    double due;
    uint64_t order;
    std::function<void()> fn;
    bool cancelled;
  };

  static bool OwnedBy(const Entry& e, const Component& owner);
  void StopEntry(Entry& e);
  Entry* Find(uint64_t id);
  const Entry* Find(uint64_t id) const;
  void Resume(Entry& e);
  bool IsDue(const Entry& e, int frame) const;
  void Compact();
  void Finish(Entry& e);

  const Clock& clock_;
  std::vector<Entry> entries_;
  std::vector<DelayedCall> calls_;
  uint64_t nextId_ = 1;
  uint64_t nextCallOrder_ = 1;
  int resumeDepth_ = 0;
  int callDepth_ = 0;
  int frame_ = 0;
};

}  // namespace engine
