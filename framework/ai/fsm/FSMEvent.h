#pragma once
// What an event asks of a state machine: move to the state of a given type. Events are plain
// objects owned by whoever sends them (or by their pool).
#include "engine/core/Event.h"

namespace Daruvex::AI::FSM {

// For users' own bookkeeping; the machines do not read it.
enum class FSMEventResult : int { NONE = 0, FAILURE = 1, SUCCESS = 2 };

class FSMEvent {
 public:
  virtual ~FSMEvent() = default;

  int EventCode() const { return eventCode_; }
  void SetEventCode(int code) { eventCode_ = code; }
  // The StateType of the state the event asks for.
  int FSMStateTypeToTransfer() const { return stateTypeToTransfer_; }
  void SetFSMStateTypeToTransfer(int stateType) { stateTypeToTransfer_ = stateType; }

  bool IsFinished() const { return _isFinished; }
  // Setting true raises onEventFinished (each time); setting false raises nothing.
  void SetIsFinished(bool finished) {
    _isFinished = finished;
    if (finished) onEventFinished.Invoke(*this);
  }

  // Subclasses that pool their events return them to the pool here.
  virtual void Release() {}

  engine::Event<FSMEvent&> onEventFinished;

 private:
  bool _isFinished = false;
  int eventCode_ = 0;
  int stateTypeToTransfer_ = 0;
};

}  // namespace Daruvex::AI::FSM
