#pragma once
// What the game's movement tasks add to the stock movement logic they extend: the own character,
// whose state and pose give the walking speed, whose walk animation runs while it moves and stops
// where it arrives or rests, and its overhead marker.
//
// A task's start step sets the pose and state first, then `speed` from them, then runs the stock
// start step (which hands `speed` to the steering behaviour):
//
//   void MyWalkToImpl::OnStart() {
//     if (!_npc) return;
//     _npc->Stand();
//     _npc->DoDuty();
//     speed = _npc->Speed();
//     SeekImpl::OnStart();
//   }
#include "engine/core/Ref.h"
#include "framework/ai/TaskStatus.h"
#include "game/world/ArrowMgr.h"
#include "game/world/GameEnums.h"
#include "game/world/Npc.h"
#include "game/world/OwnNpc.h"

template <class Base>
class NpcMovementImpl : public Base {
 public:
  using TaskStatus = Daruvex::AI::BT::TaskStatus;

  engine::Ref<Npc> _npc;

  void OnAwake() override {
    Base::OnAwake();
    _npc = FindOwnNpc(*this, TaskName());
  }
  // Without its character nothing was started, and nothing can be moved.
  TaskStatus Run() override { return _npc ? Base::Run() : TaskStatus::FAILURE; }
  void OnMove() override {
    Base::OnMove();
    if (Npc* npc = _npc.Get()) npc->Move();
  }

 protected:
  // The class name documents use, for the log.
  virtual const char* TaskName() const = 0;
  // The walk animation off, where the character arrived or rests.
  void Halt() const {
    if (Npc* npc = _npc.Get()) npc->Stop();
  }
  // A marker of the type over the character, at its arrowOffset; none without a marker manager.
  void ShowMarker(ArrowType arrowType) const {
    Npc* npc = _npc.Get();
    ArrowMgr* arrows = ArrowMgr::Instance();
    if (npc != nullptr && arrows != nullptr) arrows->ShowArrow(npc->GetSceneObject(), arrowType, npc->arrowOffset);
  }
};

// The roaming tasks (patrol, search, wander) stop the walk animation at every pause.
template <class Base>
class NpcRoamingImpl : public NpcMovementImpl<Base> {
 public:
  void OnRest() override {
    Base::OnRest();
    this->Halt();
  }
};
