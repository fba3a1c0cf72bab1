#pragma once
// Search: roam round where the task started, looking and listening; SUCCESS with what it found
// in returnedObject. SearchImpl is also the base of the game's own searches, which override its
// hooks.
#include <cstdint>

#include "engine/animation/HumanBone.h"
#include "engine/math/Vector.h"
#include "framework/ai/Action.h"
#include "framework/ai/SharedSceneObject.h"
#include "framework/ai/locomotion/Search.h"
#include "framework/ai/tasks/NavMeshLocomotionImpl.h"

namespace Daruvex::AI::BT {

class SearchImpl : public NavMeshLocomotionImpl {
 public:
  float minWanderDistance = 20.0f;
  float maxWanderDistance = 20.0f;
  float wanderRate = 1.0f;
  float minPauseDuration = 0.0f;
  float maxPauseDuration = 0.0f;
  int targetRetries = 1;
  float fieldOfViewAngle = 90.0f;
  float viewDistance = 30.0f;
  uint32_t ignoreLayerMask = 0;
  bool senseSight = true;
  bool senseAudio = true;
  float hearingRadius = 30.0f;
  engine::Vector3 positionOffset{0.0f};
  engine::Vector3 targetOffset{0.0f};
  uint32_t objectLayerMask = 0;
  int maxCollisionCount = 200;
  bool useTargetBone = false;
  engine::HumanBone targetBone = engine::HumanBone::HIPS;
  float audibilityThreshold = 0.05f;
  SharedSceneObject returnedObject;

  void OnStart() override;
  void OnEnd() override { _search.OnEnd(); }
  TaskStatus Run() override;
  void OnDrawGizmosSelected() override { _search.OnDrawGizmosSelected(); }
  void VisitFields(engine::FieldVisitor& v) override;

  // A pause began at a reached point, or no new point could be placed (once per streak).
  virtual void OnRest() {}
  // A new point was chosen.
  virtual void OnMove() {}

 private:
  Locomotion::Search _search;
};

class Search : public Action<SearchImpl> {};

}  // namespace Daruvex::AI::BT
