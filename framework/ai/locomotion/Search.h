#pragma once
// Walks the agent from random point to random point round where it started, pausing at each,
// and looks and listens all the while; SUCCESS with the object it saw or heard first.
#include <cstdint>
#include <vector>

#include "engine/animation/HumanBone.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector.h"
#include "framework/ai/locomotion/WanderingLocomotion.h"

namespace engine {
class Collider;
}

namespace Daruvex::AI::Locomotion {

class Search : public WanderingLocomotion {
 public:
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
  engine::Ref<engine::SceneObject> returnedObject;

  Search();
  ~Search() override;

  // The base start, the agent stopped, the centre where it stands.
  void OnStart() override;
  // SUCCESS once something was seen or heard; RUNNING until then.
  LocomotionStatus OnUpdate() override;
  void OnReset() override { NavMeshLocomotion::OnReset(); }

  bool TrySetTarget() override { return TryAround(_oriPos); }

 private:
  std::vector<engine::Collider*> _overlapColliders;
};

}  // namespace Daruvex::AI::Locomotion
