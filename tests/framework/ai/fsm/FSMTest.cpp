/*
 * Exercises the plain state machine: states are entered and left, events wait for an update, and
 * transfers act at once. The states and events write to a shared trace, and the tests compare it
 * with the expected order of exits and entries. A sent event is held as the single pending event
 * until OnUpdate acts on it or drops it. The caller owns the states and events, which the machine
 * refers to by pointer and which therefore must outlive their use.
 */
#include "framework/ai/fsm/FSM.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Daruvex::AI::FSM {
namespace {

using Trace = std::vector<std::string>;

// A state that writes its entries and exits, with the code of the event it was entered by.
class TracedState : public FSMState {
 public:
  TracedState(int type, Trace& trace) : FSMState(type), trace_(trace) {}
  void Initialize(FSMEvent* ev) override {
    // ev is null when a state is entered without an event, as at construction or by a plain
    // TransferTo, and the " by" part is then missing. State 2 entered by toTwo gives "enter 2 by
    // 12".
    trace_.push_back("enter " + std::to_string(StateType()) + (ev ? " by " + std::to_string(ev->EventCode()) : ""));
  }
  void OnExit() override { trace_.push_back("exit " + std::to_string(StateType())); }
  // Returning true means the state has dealt with the event itself, so the machine does not keep
  // it for a transfer.
  bool OnEvent(FSMEvent&) override { return handlesEvents; }
  void OnUpdate() override {
    if (finishOnUpdate) SetIsFinished(true);
  }

  bool handlesEvents = false;
  bool finishOnUpdate = false;

 private:
  Trace& trace_;
};

// Refuses to go to one state type.
class GuardedFSM : public FSM {
 public:
  using FSM::FSM;
  // The base check runs first, and next is read only if it passes. With refused at -1, a type none
  // of these states has, the guard changes nothing.
  bool CheckTransfer(FSMState* next) override { return FSM::CheckTransfer(next) && next->StateType() != refused; }
  int refused = -1;
};

// Carries the state type to go to and a separate code. The codes differ from the types, so a trace
// shows which event caused an entry and not just which state was entered.
struct EventTo : FSMEvent {
  EventTo(int stateType, int code) {
    SetFSMStateTypeToTransfer(stateType);
    SetEventCode(code);
  }
};

// States 0 (the default), 1 and 2; events to each of them and to a type nobody has.
struct Machine {
  // The order of these members matters: building fsm enters def, which writes to trace, so the
  // trace and the states have to be constructed before it.
  Trace trace;
  TracedState def{0, trace}, one{1, trace}, two{2, trace};
  GuardedFSM fsm{{&def, &one, &two}, &def};
  EventTo toDef{0, 10}, toOne{1, 11}, toTwo{2, 12}, toNobody{9, 42};
};

TEST(FSMTest, TheDefaultStateIsEnteredAtConstruction) {
  Machine m;
  EXPECT_EQ(m.trace, Trace{"enter 0"});
  EXPECT_EQ(m.fsm.CurState(), &m.def);
  EXPECT_EQ(m.fsm.DefState(), &m.def);
  EXPECT_EQ(m.fsm.GetState(2), &m.two);
  EXPECT_EQ(m.fsm.GetState(9), nullptr);
}

TEST(FSMTest, EventsAndTransfersMoveTheMachine) {
  struct Case {
    const char* name;
    std::function<void(Machine&)> steps;
    Trace trace;  // after construction
    int finalState;
  };
  const Case cases[] = {
      {"two events before an update: only the second acts",
       [](Machine& m) {
         m.fsm.SendEvent(m.toOne);
         m.fsm.SendEvent(m.toTwo);
         m.fsm.OnUpdate();
         m.fsm.OnUpdate();
       },
       {"exit 0", "enter 2 by 12"}, 2},
      {"a state finishing with an event pending: the default now, the event one update later",
       [](Machine& m) {
         m.fsm.TransferTo(1);
         m.one.finishOnUpdate = true;
         m.fsm.SendEvent(m.toTwo);
         m.fsm.OnUpdate();
         m.fsm.OnUpdate();
       },
       {"exit 0", "enter 1", "exit 1", "enter 0", "exit 0", "enter 2 by 12"}, 2},
      {"a transfer to the current state does nothing",
       [](Machine& m) {
         m.fsm.TransferTo(0);
         m.fsm.TransferTo(&m.def);
       },
       {}, 0},
      {"an event naming the current state leaves and re-enters it",
       [](Machine& m) {
         m.fsm.SendEvent(m.toDef);
         m.fsm.OnUpdate();
       },
       {"exit 0", "enter 0 by 10"}, 0},
      {"a transfer happens at once and keeps the pending event",
       [](Machine& m) {
         m.fsm.SendEvent(m.toTwo);
         m.fsm.TransferTo(1, &m.toOne);
         m.fsm.OnUpdate();
       },
       {"exit 0", "enter 1 by 11", "exit 1", "enter 2 by 12"}, 2},
      {"an event the current state handles is not kept",
       [](Machine& m) {
         m.def.handlesEvents = true;
         m.fsm.SendEvent(m.toOne);
         m.fsm.OnUpdate();
       },
       {}, 0},
      {"a refused state is not entered, by transfer or by event",
       [](Machine& m) {
         m.fsm.refused = 2;
         m.fsm.TransferTo(2);
         m.fsm.SendEvent(m.toTwo);
         m.fsm.OnUpdate();
       },
       {}, 0},
      {"an unknown type is not entered",
       [](Machine& m) {
         m.fsm.TransferTo(9);
         m.fsm.SendEvent(m.toNobody);
         m.fsm.OnUpdate();
       },
       {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    Machine m;
    // Drops the "enter 0" written at construction, so each expected trace holds only what the
    // steps caused.
    m.trace.clear();
    c.steps(m);
    EXPECT_EQ(m.trace, c.trace);
    ASSERT_NE(m.fsm.CurState(), nullptr);
    EXPECT_EQ(m.fsm.CurState()->StateType(), c.finalState);
    // In each case the pending event is gone at the end, whether it was acted on, replaced,
    // handled by the state, refused or without a target. A refused event is not kept for another
    // try.
    EXPECT_EQ(m.fsm.PendingEvent(), nullptr);
  }
}

TEST(FSMTest, AnEventWithoutATargetIsLoggedAndDropped) {
  engine::LogCapture log;
  Machine m;
  m.fsm.SendEvent(m.toNobody);
  // SendEvent accepts a type that no state has; the target is looked up only at the update, which
  // is when the failure is logged.
  EXPECT_EQ(m.fsm.PendingEvent(), &m.toNobody);
  m.fsm.OnUpdate();
  // Exactly one entry also means that building the machine with a default state logs nothing.
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].kind, engine::LogKind::INFO);
  EXPECT_EQ(log.Entries()[0].text, "fail to transfer next FSMState via event code 42");
  EXPECT_EQ(m.fsm.PendingEvent(), nullptr);
  m.fsm.OnUpdate();
  EXPECT_EQ(log.Entries().size(), 1u) << "dropped, not retried";
}

// Guards the order of steps inside OnUpdate: the pending event has to be taken out before the new
// state is entered. If it were cleared afterwards, the toTwo sent from Initialize would be lost.
TEST(FSMTest, AnEventSentWhileEnteringWaitsForTheNextUpdate) {
  Trace trace;
  EventTo toOne(1, 11), toTwo(2, 12);
  // State 1 asks for state 2 as soon as it is entered.
  struct Forwarding : TracedState {
    using TracedState::TracedState;
    void Initialize(FSMEvent* ev) override {
      TracedState::Initialize(ev);
      fsm->SendEvent(*next);
    }
    FSM* fsm = nullptr;
    FSMEvent* next = nullptr;
  };
  TracedState def(0, trace), two(2, trace);
  Forwarding one(1, trace);
  FSM fsm({&def, &one, &two}, &def);
  // The machine needs the states before it can be built, so the pointers back are filled in
  // afterwards. That is early enough, because construction enters def and Initialize of one runs
  // only at the first update.
  one.fsm = &fsm;
  one.next = &toTwo;
  trace.clear();
  fsm.SendEvent(toOne);
  fsm.OnUpdate();
  EXPECT_EQ(fsm.PendingEvent(), &toTwo);
  fsm.OnUpdate();
  EXPECT_EQ(trace, (Trace{"exit 0", "enter 1 by 11", "exit 1", "enter 2 by 12"}));
}

// Setting false tells nobody, and setting true tells the listeners even if the event was finished
// already, so the two true calls give two entries.
TEST(FSMEventTest, FinishingAnEventTellsItsListenersEachTime) {
  EventTo ev(1, 11);
  std::vector<FSMEvent*> told;
  ev.onEventFinished.AddListener([&](FSMEvent& e) { told.push_back(&e); });
  ev.SetIsFinished(false);
  ev.SetIsFinished(true);
  ev.SetIsFinished(true);
  EXPECT_TRUE(ev.IsFinished());
  EXPECT_EQ(told, (std::vector<FSMEvent*>{&ev, &ev}));
}

TEST(FSMTest, WithoutADefaultStateTheMachineStaysIdle) {
  engine::LogCapture log;
  Trace trace;
  TracedState one(1, trace);
  FSM fsm({&one}, nullptr);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 1);
  EventTo toOne(1, 11);
  // State 1 exists, yet an event naming it must not start a machine that has no current state.
  fsm.SendEvent(toOne);
  fsm.OnUpdate();
  EXPECT_EQ(fsm.CurState(), nullptr);
  EXPECT_TRUE(trace.empty());
}

}  // namespace
}  // namespace Daruvex::AI::FSM
