#pragma once
// LookAt: turns the player's view to a point (the target object's position plus `_offset`),
// once in the tree's lifetime; a later start succeeds at once without touching the camera.
#include "engine/math/Vector.h"
#include "framework/ai/SharedSceneObject.h"
#include "game/world/PlayerLook.h"

class LookAtImpl : public PlayerLookImpl {
 public:
  Daruvex::AI::BT::SharedSceneObject _target;
  engine::Vector3 _offset{0.0f};

  LookAtImpl() : PlayerLookImpl("LookAt") {}
  void OnStart() override;
  // FAILURE without a player or a target to look at.
  Daruvex::AI::BT::TaskStatus Run() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  bool _hasDone = false;
  bool _reported = false;  // a missing target is logged once
};

class LookAt : public Daruvex::AI::BT::Action<LookAtImpl> {};
