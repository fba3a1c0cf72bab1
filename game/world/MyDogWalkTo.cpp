/*
 * Sends the dog to the corpse held by its smell, using the inherited seek for the movement.
 * OnStart picks the spot and switches the smell off, Run remembers the last status, and OnEnd uses
 * that status to decide whether the smell comes back on.
 */
#include "game/world/MyDogWalkTo.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "game/world/Sensor.h"

namespace {

// Where a dog goes to a corpse: its hips, or the corpse itself when it has no such bone.
engine::SceneObject& CorpseSpot(Npc& corpse) {
  const engine::Animator* animator = corpse.Animator();
  engine::Transform* hips = animator != nullptr ? animator->GetBoneTransform(engine::HumanBone::HIPS) : nullptr;
  return hips != nullptr ? hips->GetSceneObject() : corpse.GetSceneObject();
}

}  // namespace

void MyDogWalkToImpl::OnStart() {
  // Reset per start, so that OnEnd does not judge this walk by the result of the one before.
  lastStatus_ = TaskStatus::NONE;
  smellOff_ = false;
  if (!_npc) return;
  Smell* smell = _npc->smell.Get();
  Npc* corpse = smell != nullptr ? smell->corpseFound.Get() : nullptr;
  noCorpse_ = corpse == nullptr;
  if (noCorpse_) {
    engine::Log::Error("MyDogWalkTo: '" + _npc->Name() + (smell == nullptr ? "' has no smell" : "' has found no corpse") +
                           ": the task fails",
                       &_npc->GetSceneObject());
    return;
  }
  target.SetValue(engine::Ref<engine::SceneObject>(&CorpseSpot(*corpse)));
  smell->active = false;
  smellOff_ = true;
  _npc->Stand();
  _npc->DoDuty();
  speed = _npc->Speed();
  StartSeeking();
}

MyDogWalkToImpl::TaskStatus MyDogWalkToImpl::Run() {
  lastStatus_ = noCorpse_ ? TaskStatus::FAILURE : NpcSeekImpl::Run();
  return lastStatus_;
}

void MyDogWalkToImpl::OnEnd() {
  // A walk that is cut short still has NONE or RUNNING here and so restores the smell. After
  // SUCCESS it stays off for the wait that follows, and a smell this walk did not switch off is
  // left alone.
  if (smellOff_ && lastStatus_ != TaskStatus::SUCCESS) {
    if (Smell* smell = _npc ? _npc->smell.Get() : nullptr) smell->active = true;
  }
  smellOff_ = false;
  NpcSeekImpl::OnEnd();
}
