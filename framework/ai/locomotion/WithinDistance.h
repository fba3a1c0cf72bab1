#pragma once
// Whether an object is near: the given one, one carrying the tag, or any collider's object
// within magnitude (a search). The first near one in list order, optionally also in line of
// sight, is reported in returnedObject.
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

class WithinDistance : public Locomotion {
 public:
  bool usePhysics2D = false;
  engine::Ref<engine::SceneObject> targetObject;
  std::string targetTag;
  uint32_t objectLayerMask = 0;
  float magnitude = 5.0f;
  bool lineOfSight = false;
  uint32_t ignoreLayerMask = 0;
  engine::Vector3 offset{0.0f};
  engine::Vector3 targetOffset{0.0f};
  engine::Ref<engine::SceneObject> returnedObject;

  WithinDistance();
  ~WithinDistance() override;

  // The candidates for this run: the target, the tagged objects, or a search on every tick.
  void OnStart() override;
  LocomotionStatus OnUpdate() override;
  void OnEnd() override {}
  void OnReset() override;

 private:
  template <class C>
  void FillFromSearch(std::vector<C*>& buffer);

  std::vector<engine::Ref<engine::SceneObject>> _objects;
  float _sqrMagnitude = 25.0f;
  bool _overlapCast = false;
  std::vector<engine::SceneObject*> tagged_;
  std::vector<engine::Collider*> overlapColliders_;      // grown when a search fills it
  std::vector<engine::Collider2D*> overlap2DColliders_;
};

}  // namespace Daruvex::AI::Locomotion
