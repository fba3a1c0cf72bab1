#pragma once
// Switches a humanoid character's ragdoll on and off: the rigid bodies from the hips bone down are
// kinematic (they follow the animated bones) while it is off and moved by physics while it is on.
// Only the bodies' kinematic flags change: the animator, the colliders and the velocities are left
// as they are, so a death stops the animation itself.
#include <vector>

#include "engine/animation/HumanBone.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class RigidBody;
class Transform;
}  // namespace engine

namespace Daruvex::Effect {

class RagDoll : public engine::CopyableComponent<RagDoll> {
 public:
  // The name of the delayed switch-off that EnableRagDoll schedules.
  static constexpr const char* kDisableRagDoll = "DisableRagDoll";

  RagDoll() = default;
  // Copies the designer fields; the copy collects its own bodies before its first frame.
  RagDoll(const RagDoll& other);

  // Designer fields; the first two are found at creation when unset.
  engine::Ref<engine::Animator> _animator;   // the first animator on the object or its children
  engine::Ref<engine::Transform> _pelvisBone;  // the animator's hips bone: the ragdoll's root
  float _ragDollTime = 2.0f;                 // seconds an enabled ragdoll stays on; 0 or less: until switched off

  // Whether the ragdoll is on. (The component's own flag stays Component::Enabled().)
  bool Enabled() const { return _enabled; }

  // On, and off again after _ragDollTime seconds of game time when that is positive. A later
  // EnableRagDoll or DoRagDoll replaces the pending switch-off.
  void EnableRagDoll();
  // On, with no switch-off scheduled (one pending is dropped).
  void DoRagDoll();
  void DisableRagDoll();
  // The rigid body on the animator's bone; null when the bone is missing or carries no body.
  engine::RigidBody* GetRagdollBone(engine::HumanBone bone) const;
  // Every body of the ragdoll, collected before the first frame.
  const std::vector<engine::Ref<engine::RigidBody>>& RagdollRigidbodys() const { return _ragdollRigidbodys; }

  void VisitFields(engine::FieldVisitor& v) override;
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void SetPhysical(bool physical);

  std::vector<engine::Ref<engine::RigidBody>> _ragdollRigidbodys;
  bool _enabled = false;
};

}  // namespace Daruvex::Effect
