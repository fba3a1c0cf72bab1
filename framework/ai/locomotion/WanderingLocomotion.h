#pragma once
// What Wander and Search share: walking to random points placed on the mesh, with a pause of
// random length at each point reached.
#include <functional>

#include "engine/math/Vector.h"
#include "framework/ai/locomotion/NavMeshLocomotion.h"

namespace Daruvex::AI::Locomotion {

class WanderingLocomotion : public NavMeshLocomotion {
 public:
  float minWanderDistance = 20.0f;
  float maxWanderDistance = 20.0f;
  float wanderRate = 2.0f;
  float minPauseDuration = 0.0f;  // seconds of game time; no pauses while maxPauseDuration is 0
  float maxPauseDuration = 0.0f;
  int targetRetries = 1;          // candidate points tried per tick
  std::function<void()> onRest;   // a pause began, or no point could be placed (once per streak)
  std::function<void()> onMove;   // a new point was chosen

  // A new point when one can be placed (onMove); otherwise onRest, once until one is placed.
  void SetTarget();
  // Up to targetRetries candidates; the first that lies on the mesh becomes the destination.
  virtual bool TrySetTarget() = 0;

 protected:
  explicit WanderingLocomotion(const engine::Vector3& center) : _oriPos(center) {}
  // False while the pause at a reached point lasts; the pause begins here (onRest) when pauses
  // are on. The first arrival after creation takes none.
  bool PauseOver();
  // Tries points round `center` at random distances within the wander range.
  bool TryAround(const engine::Vector3& center);
  // Walks there when the point can be moved onto the mesh.
  bool TryDestination(engine::Vector3 candidate);

  float _pauseTime = 0.0f;
  float _destinationReachTime = 0.0f;
  bool _targetSetting = false;
  engine::Vector3 _oriPos;
};

}  // namespace Daruvex::AI::Locomotion
