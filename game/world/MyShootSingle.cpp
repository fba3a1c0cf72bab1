/*
 * Turns one start into one shot: OnStart stamps a deadline on the level clock and triggers the
 * shot, and Run just compares the clock with it.
 */
#include "game/world/MyShootSingle.h"

#include "game/world/BtTaskWorld.h"
#include "game/world/OwnNpc.h"
#include "game/world/Npc.h"

void MyShootSingleImpl::OnAwake() { _npc = FindOwnNpc(*this, "MyShootSingle"); }

void MyShootSingleImpl::OnStart() {
  // With _time 2 at level time 10, Run succeeds from 12 on.
  _expireTimer = LevelTime(*this) + _time;
  Npc* npc = _npc.Get();
  if (npc == nullptr) return;
  npc->Stop();
  npc->DoCombat();
  npc->Shoot();
}

Daruvex::AI::BT::TaskStatus MyShootSingleImpl::Run() {
  using Daruvex::AI::BT::TaskStatus;
  if (!_npc) return TaskStatus::FAILURE;
  return LevelTime(*this) >= _expireTimer ? TaskStatus::SUCCESS : TaskStatus::RUNNING;
}

void MyShootSingleImpl::VisitFields(engine::FieldVisitor& v) { engine::VisitField(v, "_time", _time); }
