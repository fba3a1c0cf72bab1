#pragma once
// One state of a state machine, known to it by an integer type. Subclasses give the behaviour.
#include "framework/ai/fsm/FSMEvent.h"

namespace Daruvex::AI::FSM {

class FSMState {
 public:
  explicit FSMState(int stateType) : stateType_(stateType) {}
  virtual ~FSMState() = default;

  int StateType() const { return stateType_; }
  // Set by the state to ask the machine to fall back to its default state.
  bool IsFinished() const { return isFinished_; }
  void SetIsFinished(bool finished) { isFinished_ = finished; }

  // `ev` is the event that led here, null when there was none.
  virtual void OnEnter(FSMEvent* ev) {
    SetIsFinished(false);
    Initialize(ev);
  }
  virtual void OnExit() {}
  virtual void Initialize(FSMEvent* /*ev*/) {}
  // True when the state handled the event itself, so the machine does not keep it.
  virtual bool OnEvent(FSMEvent& /*ev*/) { return false; }
  virtual void OnUpdate() {}

 private:
  int stateType_;
  bool isFinished_ = false;
};

}  // namespace Daruvex::AI::FSM
