#pragma once
// MyGuard: the character walks back on duty to its post, the place and facing it had when its
// tree was loaded, kept by a hidden, never-saved object of the scene made on the first start.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "framework/ai/Action.h"
#include "game/world/NpcSeekImpl.h"

class MyGuardImpl : public NpcSeekImpl {
 public:
  engine::Vector3 _guardPos{0.0f};
  engine::Quaternion _guardRot = engine::QuaternionIdentity();

  void OnAwake() override;
  void OnStart() override;

 protected:
  const char* TaskName() const override { return "MyGuard"; }
};

class MyGuard : public Daruvex::AI::BT::Action<MyGuardImpl> {};
