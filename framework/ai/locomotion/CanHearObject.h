#pragma once
// Listens for a target: any of a list (the last one heard in list order), one given object
// (within hearingRadius of the object found by targetTag, or of itself), or the loudest object
// near by (a collider search). Reports the object it heard in returnedObject.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector.h"
#include "framework/ai/locomotion/Locomotion.h"

namespace engine {
class Collider;
class Collider2D;
}  // namespace engine

namespace Daruvex::AI::Locomotion {

class CanHearObject : public Locomotion {
 public:
  bool usePhysics2D = false;
  engine::Ref<engine::SceneObject> targetObject;
  std::vector<engine::Ref<engine::SceneObject>> targetObjects;
  std::string targetTag;
  uint32_t objectLayerMask = 0;
  int maxCollisionCount = 200;
  float hearingRadius = 50.0f;
  float audibilityThreshold = 0.05f;
  engine::Vector3 offset{0.0f};
  engine::Ref<engine::SceneObject> returnedObject;

  CanHearObject();
  ~CanHearObject() override;

  void OnStart() override {}
  LocomotionStatus OnUpdate() override;
  // Drops the component-cache entries of the targets.
  void OnEnd() override;
  void OnReset() override {}

 private:
  engine::SceneObject* Listen();

  std::vector<engine::Collider*> overlapColliders;
  std::vector<engine::Collider2D*> overlap2DColliders;
};

}  // namespace Daruvex::AI::Locomotion
