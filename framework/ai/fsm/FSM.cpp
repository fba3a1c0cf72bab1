#include "framework/ai/fsm/FSM.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/Log.h"

namespace Daruvex::AI::FSM {

FSM::FSM(std::vector<FSMState*> states, FSMState* defState)
    : _states(std::move(states)), _curState(defState), _defState(defState) {
  if (defState == nullptr) {
    engine::Log::Error("FSM: no default state; the machine stays idle");
    return;
  }
  defState->OnEnter(nullptr);
}

FSMState* FSM::GetState(int stateType) const {
  for (FSMState* s : _states) {
    if (s != nullptr && s->StateType() == stateType) return s;
  }
  return nullptr;
}

FSMState* FSM::StateFromEvent(FSMEvent* ev) {
  if (ev == nullptr) return nullptr;
  FSMState* next = GetState(ev->FSMStateTypeToTransfer());
  return CheckTransfer(next) ? next : nullptr;
}

void FSM::SendEvent(FSMEvent& ev) {
  if (_curState != nullptr && !_curState->OnEvent(ev)) _curEvent = &ev;
}

void FSM::TransferTo(int stateType, FSMEvent* ev) {
  if (FSMState* s = GetState(stateType)) TransferTo(s, ev);
}

void FSM::TransferTo(FSMState* state, FSMEvent* ev) {
  if (state == nullptr || state == _curState || !CheckTransfer(state)) return;
  ChangeTo(*state, ev);
}

void FSM::ChangeTo(FSMState& next, FSMEvent* ev) {
  if (_curState != nullptr) _curState->OnExit();
  _curState = &next;
  next.OnEnter(ev);
}

void FSM::OnUpdate() {
  if (_curState == nullptr) return;
  _curState->OnUpdate();
  if (_curState->IsFinished() && _defState != nullptr) {
    ChangeTo(*_defState, nullptr);  // a pending event waits for the next update
    return;
  }
  if (_curEvent == nullptr) return;
  // Taken before the change, so that an event sent while leaving or entering waits for the
  // next update instead of being dropped.
  FSMEvent* ev = std::exchange(_curEvent, nullptr);
  if (FSMState* next = StateFromEvent(ev)) {
    ChangeTo(*next, ev);  // also when next is current: it leaves and re-enters
  } else {
    engine::Log::Info(fmt::format("fail to transfer next FSMState via event code {0}", ev->EventCode()));
  }
}

}  // namespace Daruvex::AI::FSM
