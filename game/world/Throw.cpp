/*
 * Plays a timed list of throws against the level clock: OnStart resets the progress, and each Run
 * makes at most one throw or waits.
 */
#include "game/world/Throw.h"

#include "game/world/BtTaskWorld.h"
#include "game/world/OwnNpc.h"
#include "game/world/Npc.h"

void ThrowImpl::OnAwake() { _npc = FindOwnNpc(*this, "Throw"); }

void ThrowImpl::OnStart() {
  _startTimer = LevelTime(*this);
  _curThrowIdx = 0;
  _finishTimer = 0.0f;
  if (Npc* npc = _npc.Get()) npc->Stop();
}

Daruvex::AI::BT::TaskStatus ThrowImpl::Run() {
  using Daruvex::AI::BT::TaskStatus;
  if (_throwTimes.empty()) return TaskStatus::SUCCESS;
  Npc* npc = _npc.Get();
  if (npc == nullptr) return TaskStatus::FAILURE;
  const float now = LevelTime(*this);
  const int count = static_cast<int>(_throwTimes.size());
  if (_curThrowIdx >= count) return now >= _finishTimer ? TaskStatus::SUCCESS : TaskStatus::RUNNING;
  // Entries are taken in list order. With times 1 and 1.5, a delay of 2 and a start at 10, throws
  // fall due at 11 and 11.5; SUCCESS follows from 13.5, counted from the actual last throw.
  if (now >= _startTimer + _throwTimes[static_cast<std::size_t>(_curThrowIdx)]) {
    npc->Throw(_curThrowIdx);
    ++_curThrowIdx;
    if (_curThrowIdx == count) _finishTimer = now + _finishDelay;
  }
  return TaskStatus::RUNNING;
}

void ThrowImpl::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "_throwTimes", _throwTimes);
  engine::VisitField(v, "_finishDelay", _finishDelay);
}
