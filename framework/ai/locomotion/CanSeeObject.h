#pragma once
// Looks for a target: one of a list (the one nearest the middle of the view wins), one given
// object, the object with a tag, or whatever is near (a collider search). Reports the object it
// saw in returnedObject.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/HumanBone.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector.h"
#include "framework/ai/locomotion/Locomotion.h"

namespace engine {
class Collider;
class Collider2D;
}  // namespace engine

namespace Daruvex::AI::Locomotion {

class CanSeeObject : public Locomotion {
 public:
  bool usePhysics2D = false;
  engine::Ref<engine::Transform> targetObject;
  std::vector<engine::Ref<engine::Transform>> targetObjects;
  std::string targetTag;
  uint32_t objectLayerMask = 0;   // what the collider search looks at
  int maxCollisionCount = 200;    // size of the collider search's buffer
  uint32_t ignoreLayerMask = 0;   // what never blocks the view
  float fieldOfViewAngle = 90.0f;
  float viewDistance = 1000.0f;
  engine::Vector3 positionOffset{0.0f};
  engine::Vector3 targetOffset{0.0f};
  float angleOffset2D = 0.0f;
  bool useTargetBone = false;
  engine::HumanBone targetBone = engine::HumanBone::HIPS;
  // The character's own colliders move to "Ignore Raycast" while it looks, so they never block.
  bool disableAgentColliderLayer = false;
  engine::Ref<engine::SceneObject> returnedObject;

  CanSeeObject();
  ~CanSeeObject() override;

  void OnStart() override {}
  LocomotionStatus OnUpdate() override;
  // Drops the component-cache entries of the targets.
  void OnEnd() override;
  void OnReset() override {}

 private:
  engine::SceneObject* Look();
  engine::SceneObject* LookAt(engine::Transform* target, float& angle);
  void HideAgentColliders();
  void RestoreAgentColliders();

  // Objects of the character's colliders, each once, and their layers during one look.
  std::vector<engine::Ref<engine::SceneObject>> _agentColliderSceneObjects;
  std::vector<int> _originalColliderLayer;
  bool _agentCollidersFound = false;
  std::vector<engine::Collider*> _overlapColliders;
  std::vector<engine::Collider2D*> _overlap2DColliders;
  int _ignoreRaycastLayer;
};

}  // namespace Daruvex::AI::Locomotion
