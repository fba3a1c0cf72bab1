#pragma once
// A first-in first-out pool of plain objects (messages, trail points, digits, ...).
//
// The pool owns every object it made: Get() hands out a pointer that stays valid while the
// pool lives, Collect() takes it back. Objects it drops (returned to a full pool, or removed
// by the idle expiry) are deleted then. A pool of scene objects is special (below): the world
// owns those, so the pool only remembers them.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "framework/foundation/collection/FifoQueue.h"

namespace Daruvex::Collection {

template <class T>
class Pool {
 public:
  using ResetDelegate = std::function<void(T&)>;

  // capacity 0 keeps every returned object; expire 0 never shrinks the pool.
  explicit Pool(int capacity = 50, ResetDelegate reset = nullptr, float expire = 0.0f)
      : _capacity(capacity), _resetEvent(std::move(reset)), _expire(expire) {
    if (_capacity > 0) _cache.Reserve(static_cast<std::size_t>(_capacity));
    ArmExpiry();
  }
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  // The oldest free object, or a new one; the reset delegate sees either.
  T* Get() {
    T* t = nullptr;
    if (!_cache.Empty()) {
      t = _cache.Pop();
      objects_[t].free = false;
    } else {
      auto made = std::make_unique<T>();
      t = made.get();
      objects_.emplace(t, Entry{std::move(made), false});
    }
    if (_resetEvent) _resetEvent(*t);
    ArmExpiry();
    return t;
  }

  // Null is ignored. Beyond capacity the object is dropped. Nothing is reset here.
  void Collect(T* t) {
    if (t == nullptr) return;
    auto it = objects_.find(t);
    if (it == objects_.end()) {
      // Taking it in would leave the pool holding an object someone else deletes.
      engine::Log::Error("Pool: an object this pool did not make was returned to it; ignored");
      return;
    }
    // Already waiting here: a second entry would hand one object out twice.
    if (it->second.free) return;
    if (_capacity != 0 && _cache.Count() >= _capacity) {
      objects_.erase(it);
      return;
    }
    it->second.free = true;
    _cache.Push(t);
  }

  // Idle expiry: once `expire` seconds passed since the last Get, every call halves the free
  // objects (oldest first) until the next Get.
  void OnUpdate() {
    if (!(_expireTimer > 0.0f && engine::Time::TimeSinceSceneLoad() >= _expireTimer)) return;
    const int keep = _cache.Count() / 2;
    while (_cache.Count() > keep) objects_.erase(_cache.Pop());
  }

  // Free objects waiting in the pool.
  int Count() const { return _cache.Count(); }

 private:
  struct Entry {
    std::unique_ptr<T> object;
    bool free;
  };

  // On the scene-load clock, as the owners' timers are; an earlier scene's timer only delays.
  void ArmExpiry() {
    if (_expire != 0.0f) _expireTimer = engine::Time::TimeSinceSceneLoad() + _expire;
  }

  FifoQueue<T*> _cache;
  std::unordered_map<T*, Entry> objects_;  // every live object this pool made, free or handed out
  int _capacity;
  ResetDelegate _resetEvent;
  float _expire;
  float _expireTimer = 0.0f;
};

// Free empty scene objects (digits, say), kept by weak handle. An empty pool makes a new empty
// root object in the active scene of the current world. Dropped objects stay where they are:
// the pool merely forgets them, as it forgets any that were destroyed while they waited.
template <>
class Pool<engine::SceneObject> {
 public:
  using ResetDelegate = std::function<void(engine::SceneObject&)>;
  static constexpr const char* kNewObjectName = "New Object";

  explicit Pool(int capacity = 50, ResetDelegate reset = nullptr, float expire = 0.0f)
      : _capacity(capacity), _resetEvent(std::move(reset)), _expire(expire) {
    if (_capacity > 0) _cache.Reserve(static_cast<std::size_t>(_capacity));
    ArmExpiry();
  }
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  // Null only when there is no world to make an object in.
  engine::SceneObject* Get() {
    engine::SceneObject* t = nullptr;
    while (t == nullptr && !_cache.Empty()) t = _cache.Pop().Get();
    if (t == nullptr) {
      engine::World* world = engine::World::Current();
      if (world == nullptr) {
        engine::Log::Error("Pool: no world to make a scene object in");
        return nullptr;
      }
      t = &world->CreateObject(kNewObjectName);
    }
    if (_resetEvent) _resetEvent(*t);
    ArmExpiry();
    return t;
  }

  // Null and destroyed objects are ignored; beyond capacity the object is forgotten. True when
  // the pool keeps it, so that its owner can dispose of one it does not.
  bool Collect(engine::SceneObject* t) {
    if (t == nullptr || t->IsDestroyed()) return false;
    // Objects that died while waiting (with their scene, say) must not hold places.
    if (_capacity != 0 && _cache.Count() >= _capacity) ForgetDestroyed();
    if (_capacity != 0 && _cache.Count() >= _capacity) return false;
    _cache.Push(engine::Ref<engine::SceneObject>(t));
    return true;
  }

  void OnUpdate() {
    if (!(_expireTimer > 0.0f && engine::Time::TimeSinceSceneLoad() >= _expireTimer)) return;
    const int keep = _cache.Count() / 2;
    while (_cache.Count() > keep) _cache.Pop();
  }

  int Count() const { return _cache.Count(); }

 private:
  void ArmExpiry() {
    if (_expire != 0.0f) _expireTimer = engine::Time::TimeSinceSceneLoad() + _expire;
  }
  // Keeps the live objects in their order; the queue's storage is reused.
  void ForgetDestroyed() {
    const int n = _cache.Count();
    for (int i = 0; i < n; ++i) {
      engine::Ref<engine::SceneObject> r = _cache.Pop();
      if (r && !r->IsDestroyed()) _cache.Push(r);
    }
  }

  FifoQueue<engine::Ref<engine::SceneObject>> _cache;
  int _capacity;
  ResetDelegate _resetEvent;
  float _expire;
  float _expireTimer = 0.0f;
};

}  // namespace Daruvex::Collection
