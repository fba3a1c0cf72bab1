#include "framework/foundation/collection/SceneObjectPool.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Daruvex::Collection {

SceneObjectPool::SceneObjectPool(int capacity, engine::SceneObject* templateObject, float expire)
    : _capacity(capacity), _template(templateObject), _expire(expire) {
  if (_capacity > 0) _cache.Reserve(static_cast<std::size_t>(_capacity));
  ArmExpiry();
}

void SceneObjectPool::ArmExpiry() {
  if (_expire != 0.0f) _expireTimer = engine::Time::TimeSinceSceneLoad() + _expire;
}

void SceneObjectPool::PruneDestroyed() {
  // Handing out an instance that died while it waited would give the caller a dead object.
  while (!_cache.Empty()) {
    engine::SceneObject* oldest = _cache.At(0).Get();
    if (oldest != nullptr && !oldest->IsDestroyed()) return;
    _cache.Pop();
  }
}

engine::SceneObject* SceneObjectPool::Get() {
  ArmExpiry();
  PruneDestroyed();
  if (!_cache.Empty()) return _cache.Pop().Get();
  engine::SceneObject* original = _template.Get();
  if (original == nullptr || original->IsDestroyed()) {
    engine::Log::Error("SceneObjectPool: the template is missing or destroyed; nothing to clone");
    return nullptr;
  }
  return &original->GetWorld().Instantiate(*original);
}

engine::SceneObject* SceneObjectPool::Get(bool& isNewInst) {
  PruneDestroyed();
  isNewInst = _cache.Empty();
  return Get();
}

void SceneObjectPool::Collect(engine::SceneObject* go) {
  if (go == nullptr || go->IsDestroyed()) return;
  if (_capacity != 0 && _cache.Count() >= _capacity) {
    // Destroyed at the frame's end: instances are often returned from inside their own hooks (a
    // bullet from its hit event), which must not lose their object under them. Handles read null
    // at once all the same.
    go->GetWorld().Destroy(*go);
    return;
  }
  _cache.Push(engine::Ref<engine::SceneObject>(go));
}

void SceneObjectPool::Destroy() {
  while (!_cache.Empty()) {
    engine::SceneObject* instance = _cache.Pop().Get();
    if (instance != nullptr && !instance->IsDestroyed()) instance->GetWorld().DestroyImmediate(*instance);
  }
  engine::SceneObject* original = _template.Get();
  if (original != nullptr && !original->IsDestroyed() && !original->KeptAcrossSceneLoads()) {
    original->GetWorld().DestroyImmediate(*original);
  }
  _template.Reset();
}

void SceneObjectPool::OnUpdate() {
  if (!(_expireTimer > 0.0f && engine::Time::TimeSinceSceneLoad() >= _expireTimer)) return;
  const int keep = _cache.Count() / 2;
  while (_cache.Count() > keep) {
    engine::SceneObject* instance = _cache.Pop().Get();
    if (instance != nullptr && !instance->IsDestroyed()) instance->GetWorld().DestroyImmediate(*instance);
  }
}

}  // namespace Daruvex::Collection
