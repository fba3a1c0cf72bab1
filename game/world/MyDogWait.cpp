/*
 * Times a wait against an absolute level time set in OnStart, with one animation trigger at the
 * start and one near the end. OnEnd then hands the dog back its smell.
 */
#include "game/world/MyDogWait.h"

#include "game/world/BtTaskWorld.h"
#include "game/world/OwnNpc.h"
#include "game/world/Npc.h"
#include "game/world/NpcAnimatorParams.h"

namespace {
constexpr float kWaitEndShare = 0.1f;  // the part of the wait the ending animation takes
}

void MyDogWaitImpl::OnAwake() { _npc = FindOwnNpc(*this, "MyDogWait"); }

void MyDogWaitImpl::OnStart() {
  _waitEnd = false;
  _expireTimer = LevelTime(*this) + _waitTime;
  if (Npc* npc = _npc.Get()) SetNpcTrigger(*npc, &AnimParamsNpc::waitStartParamID);
}

Daruvex::AI::BT::TaskStatus MyDogWaitImpl::Run() {
  Npc* npc = _npc.Get();
  if (npc == nullptr) return Daruvex::AI::BT::TaskStatus::FAILURE;
  const float remaining = _expireTimer - LevelTime(*this);
  if (remaining <= 0.0f) return Daruvex::AI::BT::TaskStatus::SUCCESS;
  // With a wait of 20 the ending starts once less than 2 seconds remain, so after 18. The flag
  // keeps the trigger from being set again on later ticks.
  if (!_waitEnd && remaining < _waitTime * kWaitEndShare) {
    SetNpcTrigger(*npc, &AnimParamsNpc::waitEndParamID);
    _waitEnd = true;
  }
  return Daruvex::AI::BT::TaskStatus::RUNNING;
}

void MyDogWaitImpl::OnEnd() {
  Npc* npc = _npc.Get();
  Smell* smell = npc != nullptr ? npc->smell.Get() : nullptr;
  if (smell == nullptr) return;
  // Also undoes the switch-off made by MyDogWalkTo, which leaves the smell inactive when it
  // succeeds.
  smell->active = true;
  smell->AddCorpseToExpireList();
}

void MyDogWaitImpl::VisitFields(engine::FieldVisitor& v) { engine::VisitField(v, "_waitTime", _waitTime); }
