#pragma once
// The third-person model of the player that bullet time shows firing the decoy bullet: the model,
// its silencer, its animator, its muzzle points, its case ejection point and the camera pose of
// that first view.
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {
class Animator;
}

class Player3rdData : public engine::Reflected {
 public:
  engine::Ref<engine::SceneObject> player3rd;
  engine::Ref<engine::SceneObject> silencer;  // shown exactly when the player uses one
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Transform> muzzlePeerSilencer;
  engine::Ref<engine::Transform> muzzlePeerNoSilencer;
  engine::Ref<engine::Transform> capsule;        // where its cartridge cases leave the gun
  engine::Ref<engine::Transform> fakeBulletCam;  // the bullet-time camera's pose while the decoy flies
  float aimVerticalAngle = 0.0f;                 // degrees, the model's aim above the horizon

  // The muzzle for the given silencer choice; null when that point is not set.
  engine::Transform* MuzzlePeer(bool useSilencer) const {
    return (useSilencer ? muzzlePeerSilencer : muzzlePeerNoSilencer).Get();
  }

  void VisitFields(engine::FieldVisitor& v) override;
};
