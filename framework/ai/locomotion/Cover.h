#pragma once
// Takes cover: casts rays from the agent, starting straight ahead and turning clockwise by
// rayStep degrees, until one hits a cover object; the agent walks to a point coverOffset
// beyond the object's far face, out of sight of whatever is behind it, and may then turn to
// face the cover.
#include <cstdint>

#include "engine/math/Vector.h"
#include "framework/ai/locomotion/NavMeshLocomotion.h"

namespace Daruvex::AI::Locomotion {

class Cover : public NavMeshLocomotion {
 public:
  float maxCoverDistance = 1000.0f;
  uint32_t availableLayerCovers = 0;  // layers of the objects that give cover
  int maxRaycasts = 100;
  float rayStep = 1.0f;               // degrees between rays
  float coverOffset = 2.0f;           // distance beyond the far face
  bool lookAtCoverPoint = false;
  float rotationEpsilon = 0.5f;       // degrees
  float maxLookAtRotationDelta = 0.0f;  // degrees per tick

  // Finds the cover point and walks there, then the base start.
  void OnStart() override;
  // FAILURE when no cover was found; SUCCESS on arrival (and, when asked, facing the cover).
  LocomotionStatus OnUpdate() override;
  // The base start applied to the agent again.
  void OnReset() override { NavMeshLocomotion::OnStart(); }

  bool FoundCover() const { return _foundCover; }
  const engine::Vector3& CoverPoint() const { return _coverPoint; }
  const engine::Vector3& CoverTarget() const { return _coverTarget; }

 private:
  engine::Vector3 _coverPoint{0.0f};   // on the far face
  engine::Vector3 _coverTarget{0.0f};  // where the agent goes
  bool _foundCover = false;
};

}  // namespace Daruvex::AI::Locomotion
