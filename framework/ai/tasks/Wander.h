#pragma once
// Wander: walk from random point to random point; never ends by itself. WanderImpl is also the
// base of the game's own wandering tasks, which override its hooks.
#include <memory>

#include "framework/ai/Action.h"
#include "framework/ai/locomotion/Wander.h"
#include "framework/ai/tasks/NavMeshLocomotionImpl.h"

namespace Daruvex::AI::BT {

class WanderImpl : public NavMeshLocomotionImpl {
 public:
  float minWanderDistance = 20.0f;
  float maxWanderDistance = 20.0f;
  float wanderRate = 2.0f;
  float minPauseDuration = 0.0f;
  float maxPauseDuration = 0.0f;
  int targetRetries = 1;
  bool fixedCenter = false;

  // The behaviour is made here, centred where the owner stands as its tree is loaded.
  void OnAwake() override;
  void OnStart() override;
  void OnEnd() override;
  TaskStatus Run() override;
  void VisitFields(engine::FieldVisitor& v) override;

  // A pause began at a reached point, or no new point could be placed (once per streak).
  virtual void OnRest() {}
  // A new point was chosen.
  virtual void OnMove() {}

 private:
  std::unique_ptr<Locomotion::Wander> _wander;
};

class Wander : public Action<WanderImpl> {};

}  // namespace Daruvex::AI::BT
