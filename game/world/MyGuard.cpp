/*
 * Remembers the character's pose in OnAwake and seeks back to it through a post object used as the
 * inherited target.
 */
#include "game/world/MyGuard.h"

#include "engine/core/World.h"

void MyGuardImpl::OnAwake() {
  NpcSeekImpl::OnAwake();
  if (const engine::Transform* t = GetTransform()) {
    _guardPos = t->Position();
    _guardRot = t->Rotation();
  }
}

void MyGuardImpl::OnStart() {
  if (!_npc) return;
  // A target that is already set is used as it is, so later starts reuse the post instead of
  // making another.
  if (TargetObject() == nullptr) {
    // Owned by the active scene, so the post goes with the stage.
    engine::SceneObject& post = _npc->GetWorld().CreateObject(_npc->GetSceneObject().Name() + "GuardPost");
    post.SetHideFlags(engine::HideFlags::HIDE_AND_DONT_SAVE);
    post.GetTransform().SetPositionAndRotation(_guardPos, _guardRot);
    target.SetValue(engine::Ref<engine::SceneObject>(&post));
  }
  _npc->Stand();
  _npc->DoDuty();
  _npc->cover = nullptr;
  speed = _npc->Speed();
  StartSeeking();
}
