#pragma once
// What action and condition logic objects share: the owning character's transform and look-ups.
#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Daruvex::AI::BT {

class TaskImplBase : public engine::Reflected {
 public:
  engine::Transform* GetTransform() const { return _transform.Get(); }
  void SetTransform(engine::Transform* transform) { _transform = transform; }
  // Null without a transform.
  engine::SceneObject* GetSceneObject() const {
    engine::Transform* t = _transform.Get();
    return t != nullptr ? &t->GetSceneObject() : nullptr;
  }
  template <class T>
  T* GetComponent() const {
    engine::SceneObject* o = GetSceneObject();
    return o != nullptr ? o->GetComponent<T>() : nullptr;
  }

  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnEnd() {}
  virtual void OnDrawGizmos() {}
  virtual void OnDrawGizmosSelected() {}

 protected:
  engine::Ref<engine::Transform> _transform;
};

}  // namespace Daruvex::AI::BT
