#pragma once
// A first-in first-out pool of instances of one template object (bullets, cartridge cases).
//
// Instances are returned unchanged: the caller places and activates what it gets and
// deactivates what it gives back. The pool holds only weak handles, so an instance destroyed
// elsewhere (its scene unloaded, say) simply drops out.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/foundation/collection/FifoQueue.h"

namespace Daruvex::Collection {

class SceneObjectPool {
 public:
  // capacity 0 keeps every returned instance; expire 0 never shrinks the pool.
  // A template kept across scene loads counts as shared, loaded content: Destroy() leaves it
  // alone, since other pools and spawners may clone it too.
  SceneObjectPool(int capacity, engine::SceneObject* templateObject, float expire = 0.0f);
  SceneObjectPool(const SceneObjectPool&) = delete;
  SceneObjectPool& operator=(const SceneObjectPool&) = delete;

  // The oldest free instance, or a new clone of the template (null when the template is gone).
  engine::SceneObject* Get();
  // isNewInst: true exactly when no free instance was waiting.
  engine::SceneObject* Get(bool& isNewInst);
  // Null and destroyed objects are ignored; beyond capacity the instance is destroyed (its
  // handles read null at once; its memory goes at the frame's end, so a hook may return its own).
  void Collect(engine::SceneObject* go);
  // Destroys the free instances, oldest first, then the template unless it is shared content
  // (see the constructor). The pool must not be used afterwards.
  void Destroy();
  // Idle expiry: halves the free instances (destroying them) once `expire` seconds passed since
  // the last Get, and again at every call until the next Get.
  void OnUpdate();

  // Free instances waiting in the pool (destroyed ones included until they are skipped).
  int Count() const { return _cache.Count(); }
  engine::SceneObject* Template() const { return _template.Get(); }

 private:
  void ArmExpiry();
  void PruneDestroyed();

  FifoQueue<engine::Ref<engine::SceneObject>> _cache;
  int _capacity;
  engine::Ref<engine::SceneObject> _template;
  float _expire;
  float _expireTimer = 0.0f;
};

}  // namespace Daruvex::Collection
