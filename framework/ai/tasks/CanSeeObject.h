#pragma once
// CanSeeObject: true when the owner sees a target (see Locomotion::CanSeeObject); the object
// seen goes to returnedObject.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/HumanBone.h"
#include "engine/math/Vector.h"
#include "framework/ai/Conditional.h"
#include "framework/ai/ConditionalImpl.h"
#include "framework/ai/SharedSceneObject.h"
#include "framework/ai/locomotion/CanSeeObject.h"

namespace Daruvex::AI::BT {

class CanSeeObjectImpl : public ConditionalImpl {
 public:
  bool usePhysics2D = false;
  std::string targetTag;
  uint32_t objectLayerMask = 0;
  int maxCollisionCount = 200;
  uint32_t ignoreLayerMask = 0;
  float fieldOfViewAngle = 90.0f;
  float viewDistance = 1000.0f;
  engine::Vector3 positionOffset{0.0f};
  engine::Vector3 targetOffset{0.0f};
  float angleOffset2D = 0.0f;
  bool useTargetBone = false;
  engine::HumanBone targetBone = engine::HumanBone::HIPS;
  bool disableAgentColliderLayer = false;
  SharedSceneObject targetObject;
  std::vector<SharedSceneObject> targetObjects;
  SharedSceneObject returnedObject;

  // The targets are taken from the variables at every start; unset ones are left out.
  void OnStart() override;
  bool Check() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  Locomotion::CanSeeObject _canSeeObject;
};

class CanSeeObject : public Conditional<CanSeeObjectImpl> {};

}  // namespace Daruvex::AI::BT
