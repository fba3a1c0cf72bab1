/*
 * Exercises coroutines and delayed calls that belong to a component and are advanced by stepping a
 * world. The small coroutines at file level write to a journal between waits, so its lines show
 * which wait resumed and when. The fixture fixes the frame at 0.05 s, and the frame counts in the
 * tests follow from that. The tests cover the kinds of wait, the ways to stop a routine, nesting,
 * errors and the clock that a wait is measured by.
 */
#include <gtest/gtest.h>

#include "Recorder.h"

namespace {

using test::Journal;

// Adds nothing to Component; it exists to own routines and delayed calls.
class Host : public engine::Component {};

// Writes one line after each kind of wait. The tag is taken by value, so the coroutine keeps its
// own copy across suspensions; the journal is a reference and must outlive the routine.
engine::Routine Steps(Journal& j, std::string tag) {
  j.Add(tag + ":1");
  co_await engine::NextFrame{};
  j.Add(tag + ":2");
  co_await engine::EndOfFrame{};
  j.Add(tag + ":3");
  co_await engine::WaitSeconds{0.1f};
  j.Add(tag + ":4");
}

class Routines : public ::testing::Test {
 protected:
  Routines() { world.SetFrameDelta(0.05f); }
  Journal journal;  // outlives the world, whose teardown still writes to it
  engine::World world;
  // Built from the world, so it has to stay declared after it.
  Host& host = world.CreateObject("host").AddComponent<Host>();
};

TEST_F(Routines, FirstStepRunsInsideTheStartCallThenEachWaitKindResumes) {
  const auto h = host.StartRoutine(Steps(journal, "r"));
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"r:1"}));
  EXPECT_TRUE(world.Routines().IsRunning(h));
  world.Step();  // next frame, then the end of that same frame
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"r:1", "r:2", "r:3"}));
  world.Step();  // 0.05 s of the 0.1 s wait
  EXPECT_EQ(journal.lines.size(), 3u);
  // The wait began at 0.05 s and is due at 0.15 s, in the third frame. The fourth leaves room for
  // rounding.
  world.StepFrames(2);
  EXPECT_EQ(journal.lines.back(), "r:4");
  EXPECT_FALSE(world.Routines().IsRunning(h));
}

// Waits 0.2 s on the chosen clock. Any other kind falls through both tests and writes its line at
// once.
engine::Routine Waits(Journal& j, engine::RoutineWait kind) {
  if (kind == engine::RoutineWait::SECONDS) co_await engine::WaitSeconds{0.2f};
  if (kind == engine::RoutineWait::REAL_SECONDS) co_await engine::WaitRealSeconds{0.2f};
  j.Add("done");
}

TEST_F(Routines, ScaledWaitsFollowTheTimeScaleAndRealWaitsDoNot) {
  world.GetClock().SetTimeScale(0.0f);
  host.StartRoutine(Waits(journal, engine::RoutineWait::SECONDS));
  host.StartRoutine(Waits(journal, engine::RoutineWait::REAL_SECONDS));
  world.StepFrames(10);  // 0.5 s of real time, none of scaled time
  // At scale 0 only the real-time wait can finish; the scaled one makes no progress however many
  // frames pass.
  EXPECT_EQ(journal.Count("done"), 1);
  world.GetClock().SetTimeScale(1.0f);
  // Five frames at scale 1 give 0.25 s, enough for the scaled wait of 0.2 s.
  world.StepFrames(5);
  EXPECT_EQ(journal.Count("done"), 2);
}

// Has no end of its own, so it stops only when something outside stops it. One tick is written at
// the start and one on each frame it resumes.
engine::Routine Forever(Journal& j) {
  for (;;) {
    j.Add("tick");
    co_await engine::NextFrame{};
  }
}

struct StopCase {
  const char* name;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*stop)(engine::World&, Host&, engine::RoutineHandle);
};

TEST_F(Routines, StopsByHandleOwnerDestructionOrDeactivationButNotOnDisable) {
  const StopCase cases[] = {
      {"handle", [](engine::World&, Host& h, engine::RoutineHandle r) { h.StopRoutine(r); }},
      {"stop all", [](engine::World&, Host& h, engine::RoutineHandle) { h.StopAllRoutines(); }},
      {"destroy", [](engine::World& w, Host& h, engine::RoutineHandle) { w.Destroy(h.GetSceneObject()); }},
      {"deactivate", [](engine::World&, Host& h, engine::RoutineHandle) { h.GetSceneObject().SetActive(false); }},
  };
  for (const auto& c : cases) {
    // Declared before the world so that it is destroyed after it.
    Journal j;
    engine::World w;
    Host& h = w.CreateObject("h").AddComponent<Host>();
    const auto r = h.StartRoutine(Forever(j));
    w.Step();
    c.stop(w, h, r);
    w.StepFrames(3);
    // One tick inside the start call and one in the single step; the three frames after the stop
    // add none.
    EXPECT_EQ(j.Count("tick"), 2) << c.name;
    EXPECT_FALSE(w.Routines().IsRunning(r)) << c.name;
  }

  // Disabling the component alone keeps its routines running.
  const auto r = host.StartRoutine(Forever(journal));
  host.SetEnabled(false);
  world.StepFrames(3);
  // One tick at the start plus one for each of the three frames.
  EXPECT_EQ(journal.Count("tick"), 4);
  EXPECT_TRUE(world.Routines().IsRunning(r));
}

engine::Routine Tagged(Journal& j, std::string tag) {
  for (;;) {
    j.Add(tag);
    co_await engine::NextFrame{};
  }
}

TEST_F(Routines, NamedRoutinesStopByNameOnTheirOwnerOnly) {
  Host& other = world.CreateObject("other").AddComponent<Host>();
  host.StartRoutine("SlowMotionImpl", Tagged(journal, "slow:a"));
  host.StartRoutine("SlowMotionImpl", Tagged(journal, "slow:b"));
  host.StartRoutine("TakePictureImpl", Tagged(journal, "picture"));
  const auto unnamed = host.StartRoutine(Tagged(journal, "unnamed"));
  other.StartRoutine("SlowMotionImpl", Tagged(journal, "slow:other"));
  EXPECT_TRUE(host.IsRoutineRunning("SlowMotionImpl"));

  host.StopRoutine("SlowMotionImpl");  // both of this owner's, none of the other's
  host.StopRoutine("NeverStarted");
  // An empty name matches nothing; in particular it does not stop routines that were started
  // without a name.
  host.StopRoutine("");
  EXPECT_FALSE(host.IsRoutineRunning("SlowMotionImpl"));
  EXPECT_FALSE(host.IsRoutineRunning(""));
  world.Step();
  // The stopped routines have only the line from their start call. Those still running gained a
  // second one in this step.
  EXPECT_EQ(journal.Count("slow:a"), 1);
  EXPECT_EQ(journal.Count("slow:b"), 1);
  EXPECT_EQ(journal.Count("picture"), 2);
  EXPECT_EQ(journal.Count("unnamed"), 2);
  EXPECT_EQ(journal.Count("slow:other"), 2);
  EXPECT_TRUE(world.Routines().IsRunning(unnamed));
  EXPECT_TRUE(other.IsRoutineRunning("SlowMotionImpl"));

  // A name can be used again once its routines have stopped.
  host.StartRoutine("SlowMotionImpl", Tagged(journal, "slow:again"));
  EXPECT_TRUE(host.IsRoutineRunning("SlowMotionImpl"));
}

TEST_F(Routines, InactiveOwnerCannotStartARoutine) {
  engine::LogCapture log;
  host.GetSceneObject().SetActive(false);
  const auto r = host.StartRoutine(Forever(journal));
  // The refused start returns a handle that tests false. The body has not run at all, not even up
  // to its first wait, so the journal stays empty.
  EXPECT_FALSE(r);
  EXPECT_TRUE(journal.lines.empty());
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 1);
}

// Takes a pointer to the handle because the first step runs inside StartRoutine, before the caller
// has the handle to store. It is read only after the first wait, when the assignment is done.
engine::Routine StopsItself(Journal& j, Host& h, engine::RoutineHandle* self) {
  j.Add("before");
  co_await engine::NextFrame{};
  h.StopRoutine(*self);
  j.Add("after stop");  // the step in progress finishes; nothing runs after its next wait
  co_await engine::NextFrame{};
  j.Add("never");
}

TEST_F(Routines, RoutineStoppingItselfEndsAtItsNextWait) {
  engine::RoutineHandle self;
  self = host.StartRoutine(StopsItself(journal, host, &self));
  world.StepFrames(3);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"before", "after stop"}));
}

engine::Routine Child(Journal& j) {
  j.Add("child:1");
  co_await engine::NextFrame{};
  j.Add("child:2");
}

// Awaiting a routine directly runs it nested, and its first step happens right away. WaitRoutine
// instead waits for a routine that was started separately and is known by its handle.
engine::Routine Parent(Journal& j, engine::RoutineHandle other) {
  co_await Child(j);
  j.Add("parent:after child");
  co_await engine::WaitRoutine{other};
  j.Add("parent:after other");
}

TEST_F(Routines, WaitsForNestedAndOtherRoutines) {
  const auto other = host.StartRoutine(Waits(journal, engine::RoutineWait::SECONDS));
  host.StartRoutine(Parent(journal, other));
  // Child's first line is already there when StartRoutine returns, since Parent reaches it without
  // a wait of its own.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"child:1"}));
  world.StepFrames(2);
  EXPECT_EQ(journal.With("parent"), (std::vector<std::string>{"parent:after child"}));
  world.StepFrames(5);  // the other routine ends at 0.2 s
  // The other routine writes its own line before it ends, so the parent's line comes last.
  EXPECT_EQ(journal.lines.back(), "parent:after other");
}

engine::Routine Spawner(Journal& j, Host& host, int count) {
  // Enough starts inside one step to move the scheduler's list under the running routine.
  for (int i = 0; i < count; ++i) host.StartRoutine(Steps(j, "s"));
  co_await engine::NextFrame{};
  j.Add("spawner:end");
}

TEST_F(Routines, ARoutineThatStartsManyOthersKeepsItsOwnPlace) {
  const auto spawner = host.StartRoutine(Spawner(journal, host, 100));
  EXPECT_TRUE(world.Routines().IsRunning(spawner));
  // The hundred started routines plus the spawner, which is still in its first wait.
  EXPECT_EQ(world.Routines().RunningCount(), 101);
  // Each started routine finishes in the third frame, when its 0.1 s wait that began at 0.05 s is
  // over; the fourth leaves room for rounding.
  world.StepFrames(4);
  EXPECT_FALSE(world.Routines().IsRunning(spawner));
  EXPECT_EQ(journal.With("spawner"), (std::vector<std::string>{"spawner:end"}));
  EXPECT_EQ(journal.With("s:4").size(), 100u);
  EXPECT_EQ(world.Routines().RunningCount(), 0);
}

TEST_F(Routines, ExceptionEndsTheRoutineAndIsLogged) {
  engine::LogCapture log;
  // Captures nothing, so the coroutine does not depend on the lambda object after the call.
  auto thrower = []() -> engine::Routine {
    // Moves the throw into a later step, so it happens while the world is stepping and not inside
    // StartRoutine.
    co_await engine::NextFrame{};
    throw std::runtime_error("boom");
  };
  const auto r = host.StartRoutine(thrower());
  // The exception does not come out of this call; it ends the routine and turns into a log entry.
  world.StepFrames(2);
  EXPECT_FALSE(world.Routines().IsRunning(r));
  EXPECT_EQ(log.CountContaining(engine::LogKind::EXCEPTION, "boom"), 1);
}

// A second world made later is the current one; the first world's routines still keep the
// first world's time and frames, and their nested routines run on its scheduler.
TEST_F(Routines, WaitsKeepTheClockOfTheSchedulerThatRunsThem) {
  world.StepFrames(40);  // 2 s ahead of the world made next
  engine::World later;
  ASSERT_EQ(engine::World::Current(), &later);
  auto waits = [](Journal& j) -> engine::Routine {
    // 0.52 s falls between 10 frames (0.5 s) and 11 (0.55 s), so rounding cannot shift the frame
    // in which the wait ends.
    co_await engine::WaitSeconds{0.52f};
    j.Add("scaled");
    co_await engine::WaitRealSeconds{0.52f};
    j.Add("real");
    co_await Child(j);
    j.Add("after child");
  };
  host.StartRoutine(waits(journal));
  world.StepFrames(10);  // 0.5 s
  // A deadline taken from the later world's clock, which is 2 s behind, would already have passed.
  EXPECT_TRUE(journal.lines.empty());
  world.Step();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"scaled"}));
  world.StepFrames(10);
  EXPECT_EQ(journal.lines.size(), 1u);
  world.Step();
  // The nested routine starts in the same step that ends the real-time wait.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"scaled", "real", "child:1"}));
  world.StepFrames(2);
  EXPECT_EQ(journal.With("after"), (std::vector<std::string>{"after child"}));
  // Nothing was handed to the current world's scheduler, the nested routine included.
  EXPECT_EQ(later.Routines().RunningCount(), 0);
}

// ---- Delayed calls by name ----------------------------------------------------------------------

TEST_F(Routines, DelayedCallsRunWhenDueAndCancelByName) {
  host.InvokeLater("KillHostage", 0.1f, [&] { journal.Add("kill"); });
  host.InvokeLater("HideMuzzleFlash", 0.1f, [&] { journal.Add("hide"); });
  host.InvokeLater("DisableRagDoll", 0.2f, [&] { journal.Add("ragdoll"); });
  EXPECT_TRUE(host.IsInvoking("KillHostage"));
  host.CancelInvoke("KillHostage");
  EXPECT_FALSE(host.IsInvoking("KillHostage"));
  // Without a name this asks whether any call of the component is still pending, and two are.
  EXPECT_TRUE(host.IsInvoking());

  world.Step();
  EXPECT_TRUE(journal.lines.empty());
  // The second step reaches 0.1 s. The cancelled call was due now as well and stays silent.
  world.Step();  // 0.1 s
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"hide"}));
  world.StepFrames(2);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"hide", "ragdoll"}));
  EXPECT_FALSE(host.IsInvoking());
}

TEST_F(Routines, DelayedCallsDieWithTheirComponentAndCancelAllStopsEverything) {
  host.InvokeLater("a", 0.05f, [&] { journal.Add("a"); });
  Host& other = world.CreateObject("other").AddComponent<Host>();
  other.InvokeLater("b", 0.05f, [&] { journal.Add("b"); });
  other.InvokeLater("c", 0.05f, [&] { journal.Add("c"); });
  // The object is removed only at the end of the next frame, and its call is due within that
  // frame, yet the call does not run.
  world.Destroy(host.GetSceneObject());
  // Without a name this drops every pending call of the component, here both b and c.
  other.CancelInvoke();
  world.StepFrames(3);
  EXPECT_TRUE(journal.lines.empty());
}

}  // namespace
