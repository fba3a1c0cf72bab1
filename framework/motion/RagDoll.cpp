/*
 * Collects the rigid bodies below the hips bone once, before the first frame, and switches their
 * kinematic flags together. OnCreate fills in unset references, OnFirstFrame builds the list and
 * leaves the ragdoll off, and the public switches all go through SetPhysical, which walks that
 * list. A switch-on made before OnFirstFrame therefore moves no body and is undone by it.
 */
#include "framework/motion/RagDoll.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"

namespace Daruvex::Effect {

RagDoll::RagDoll(const RagDoll& other)
    : CopyableComponent<RagDoll>(other),
      _animator(other._animator),
      _pelvisBone(other._pelvisBone),
      _ragDollTime(other._ragDollTime) {}

void RagDoll::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "_animator", _animator);
  engine::VisitField(v, "_pelvisBone", _pelvisBone);
  engine::VisitField(v, "_ragDollTime", _ragDollTime);
}

void RagDoll::OnCreate() {
  if (!_animator) _animator = GetComponentInChildren<engine::Animator>();
  // Needs the animator looked up just above; a hips bone still missing here is reported in
  // OnFirstFrame.
  if (!_pelvisBone && _animator) _pelvisBone = _animator->GetBoneTransform(engine::HumanBone::HIPS);
}

void RagDoll::OnFirstFrame() {
  _ragdollRigidbodys.clear();
  if (engine::Transform* pelvis = _pelvisBone.Get()) {
    std::vector<engine::RigidBody*> bodies;
    pelvis->GetSceneObject().GetComponentsInChildren(bodies);
    for (engine::RigidBody* b : bodies) _ragdollRigidbodys.emplace_back(b);
  } else {
    engine::Log::Error("RagDoll \"" + Name() + "\" has no hips bone (no humanoid animator): it has no bodies to switch",
                       this);
  }
  // Brings the bodies in line with _enabled, whatever flags they were set up with.
  DisableRagDoll();
}

void RagDoll::SetPhysical(bool physical) {
  for (const engine::Ref<engine::RigidBody>& b : _ragdollRigidbodys) {
    // A reference that no longer resolves is skipped, so the remaining bodies still switch.
    if (engine::RigidBody* body = b.Get()) body->SetIsKinematic(!physical);
  }
  _enabled = physical;
}

void RagDoll::EnableRagDoll() {
  // A body hit again while it is down stays down for the whole new time.
  CancelInvoke(kDisableRagDoll);
  SetPhysical(true);
  if (_ragDollTime > 0.0f) InvokeLater(kDisableRagDoll, _ragDollTime, [this] { DisableRagDoll(); });
}

void RagDoll::DoRagDoll() {
  CancelInvoke(kDisableRagDoll);
  SetPhysical(true);
}

// Does not cancel a pending timed switch-off, which would only set the same state again.
void RagDoll::DisableRagDoll() { SetPhysical(false); }

engine::RigidBody* RagDoll::GetRagdollBone(engine::HumanBone bone) const {
  const engine::Animator* animator = _animator.Get();
  engine::Transform* t = animator != nullptr ? animator->GetBoneTransform(bone) : nullptr;
  return t != nullptr ? t->GetComponent<engine::RigidBody>() : nullptr;
}

}  // namespace Daruvex::Effect
