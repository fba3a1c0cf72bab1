#pragma once
// The scene actions the clip kinds are made of: a character swapped for its cutscene double and
// back, a character put where its double stands, an effect kept on a moving wreck. Each takes
// references that may be empty or gone (left out of the document, or missing from the scene and
// reported when the graph was built) and then does nothing.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector.h"

class CutsceneActions {
 public:
  static void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown);
  // `object` at the world position and rotation of `pose`, then shown.
  static void MoveToPoseAndShow(const engine::Ref<engine::SceneObject>& object,
                                const engine::Ref<engine::SceneObject>& pose);
  // `object` at world `position`, its rotation kept.
  static void PlaceAt(const engine::Ref<engine::SceneObject>& object, const engine::Vector3& position);
  // Shows `object` the first time t reaches `from` while it is hidden.
  static void ShowFrom(const engine::Ref<engine::SceneObject>& object, double t, double from);

  // The object a component sits on (a character's, to swap it for its double); null for an empty
  // or gone reference.
  template <class T>
  static engine::SceneObject* ObjectOf(const engine::Ref<T>& component) {
    T* c = component.Get();
    return c != nullptr ? &c->GetSceneObject() : nullptr;
  }
};
