#pragma once
// WithinDistance: true when an object is within magnitude of the owner (see
// Locomotion::WithinDistance); the object goes to returnedObject.
#include <cstdint>
#include <string>

#include "engine/math/Vector.h"
#include "framework/ai/Conditional.h"
#include "framework/ai/ConditionalImpl.h"
#include "framework/ai/SharedSceneObject.h"
#include "framework/ai/locomotion/WithinDistance.h"

namespace Daruvex::AI::BT {

class WithinDistanceImpl : public ConditionalImpl {
 public:
  bool usePhysics2D = false;
  SharedSceneObject targetObject;
  std::string targetTag;
  uint32_t objectLayerMask = 0;
  float magnitude = 5.0f;
  bool lineOfSight = false;
  uint32_t ignoreLayerMask = 0;
  engine::Vector3 offset{0.0f};
  engine::Vector3 targetOffset{0.0f};
  SharedSceneObject returnedObject;

  void OnStart() override;
  bool Check() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  Locomotion::WithinDistance _withinDistance;
};

class WithinDistance : public Conditional<WithinDistanceImpl> {};

}  // namespace Daruvex::AI::BT
