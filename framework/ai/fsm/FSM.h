#pragma once
// A finite state machine over plain states: a default state to fall back to when a state
// finishes, and at most one pending event, acted on at the next update. The owner calls
// OnUpdate once per frame (or at its own rate) and sends events between updates.
//
// The states belong to the caller and must outlive the machine. The machine does not own events
// either: a sent event must live until the update that acts on it, or until a later one replaces
// it; the machine never calls Release, so owners return pooled events themselves.
#include <vector>

#include "framework/ai/fsm/FSMEvent.h"
#include "framework/ai/fsm/FSMState.h"

namespace Daruvex::AI::FSM {

class FSM {
 public:
  // Enters the default state at once. Without one (logged) the machine stays idle.
  FSM(std::vector<FSMState*> states, FSMState* defState);
  virtual ~FSM() = default;
  FSM(const FSM&) = delete;
  FSM& operator=(const FSM&) = delete;

  FSMState* CurState() const { return _curState; }
  FSMState* DefState() const { return _defState; }
  // The pending event, or null.
  FSMEvent* PendingEvent() const { return _curEvent; }

  // The first state of that type, or null.
  FSMState* GetState(int stateType) const;
  // The state an event asks for, when CheckTransfer accepts it; null otherwise.
  virtual FSMState* StateFromEvent(FSMEvent* ev);
  virtual bool CheckTransfer(FSMState* next) { return next != nullptr; }

  // Offers the event to the current state; unless it handles it, the event becomes the pending
  // one (replacing an earlier one).
  void SendEvent(FSMEvent& ev);
  // Changes state at once; nothing when the state is missing, current or refused. The pending
  // event stays.
  void TransferTo(int stateType, FSMEvent* ev = nullptr);
  void TransferTo(FSMState* state, FSMEvent* ev = nullptr);

  // Runs the current state; a finished state falls back to the default (the pending event then
  // waits for the next update); otherwise the pending event moves the machine.
  void OnUpdate();

 private:
  // Leaves the current state for `next`, which is entered with `ev`.
  void ChangeTo(FSMState& next, FSMEvent* ev);

  std::vector<FSMState*> _states;
  FSMState* _curState = nullptr;
  FSMState* _defState = nullptr;
  FSMEvent* _curEvent = nullptr;
};

}  // namespace Daruvex::AI::FSM
