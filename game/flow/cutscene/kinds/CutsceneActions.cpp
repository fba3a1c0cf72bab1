/*
 * Small stateless helpers that show, hide and place scene objects. Each looks its reference up
 * once per call and skips an empty one.
 */
#include "game/flow/cutscene/kinds/CutsceneActions.h"

#include "engine/core/Transform.h"

void CutsceneActions::SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

void CutsceneActions::MoveToPoseAndShow(const engine::Ref<engine::SceneObject>& object,
                                        const engine::Ref<engine::SceneObject>& pose) {
  engine::SceneObject* o = object.Get();
  if (o == nullptr) return;
  // Without a pose the object is still shown, where it stands. It is placed before being activated
  // so that it does not appear at its old spot.
  if (const engine::SceneObject* at = pose.Get()) {
    const engine::Transform& p = at->GetTransform();
    o->GetTransform().SetPositionAndRotation(p.Position(), p.Rotation());
  }
  o->SetActive(true);
}

void CutsceneActions::PlaceAt(const engine::Ref<engine::SceneObject>& object, const engine::Vector3& position) {
  if (engine::SceneObject* o = object.Get()) o->GetTransform().SetPosition(position);
}

void CutsceneActions::ShowFrom(const engine::Ref<engine::SceneObject>& object, double t, double from) {
  engine::SceneObject* o = object.Get();
  // Nothing remembers an earlier showing: an object hidden again after `from` is shown again by
  // the next call.
  if (o != nullptr && t >= from && !o->ActiveSelf()) o->SetActive(true);
}
