#pragma once
// Remembers component look-ups per scene object and type, misses included, so that code asking
// the same question many times a frame (the sensing and steering behaviours) asks the engine once.
//
//   auto& cache = *Daruvex::Collection::ComponentCache::Instance();
//   engine::Ref<engine::Animator> animator = cache.GetParentComponent<engine::Animator>(target);
//
// An answer is never refreshed while its object lives: a component added or removed later is
// seen only after ClearCaches(obj). Entries of destroyed objects go at the next frame's purge.
// Keys are generational handles, so an object made after another died, even at the same
// address, never inherits the old object's entries. Answers are weak handles: a cached
// component destroyed on a live object reads as null.
//
// The ancestor and descendant look-ups skip inactive objects, as the engine's own do.
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/foundation/pattern/StandAloneSingleton.h"

namespace Daruvex::Collection {

class ComponentCache : public Pattern::StandAloneSingleton<ComponentCache> {
 public:
  // The first T on `target` itself.
  template <class T>
  engine::Ref<T> GetComponent(const engine::SceneObject& target) {
    return One<T>(_sceneObjectComponentMap, target, [](const engine::SceneObject& o) { return o.GetComponent<T>(); });
  }
  // The first T on `target` or on its nearest ancestor that has one.
  template <class T>
  engine::Ref<T> GetParentComponent(const engine::SceneObject& target) {
    return One<T>(_sceneObjectParentComponentMap, target,
                  [](const engine::SceneObject& o) { return o.GetComponentInParent<T>(); });
  }
  // The first T on `target` or its descendants, depth first.
  template <class T>
  engine::Ref<T> GetChildrenComponent(const engine::SceneObject& target) {
    return One<T>(_sceneObjectChildrenComponentMap, target,
                  [](const engine::SceneObject& o) { return o.GetComponentInChildren<T>(); });
  }
  // Every T on `target` itself. The list stays valid until the object's entries are cleared.
  template <class T>
  const std::vector<engine::Ref<T>>& GetComponents(const engine::SceneObject& target) {
    return Many<T>(_sceneObjectComponentsMap, target,
                   [](const engine::SceneObject& o, std::vector<T*>& out) { o.GetComponents<T>(out); });
  }
  // Every T on `target` and its ancestors.
  template <class T>
  const std::vector<engine::Ref<T>>& GetParentComponents(const engine::SceneObject& target) {
    return Many<T>(_sceneObjectParentComponentsMap, target,
                   [](const engine::SceneObject& o, std::vector<T*>& out) { o.GetComponentsInParent<T>(out); });
  }
  // Every T on `target` and its descendants, depth first.
  template <class T>
  const std::vector<engine::Ref<T>>& GetChildrenComponents(const engine::SceneObject& target) {
    return Many<T>(_sceneObjectChildrenComponentsMap, target,
                   [](const engine::SceneObject& o, std::vector<T*>& out) { o.GetComponentsInChildren<T>(out); });
  }

  // Forgets everything.
  void ClearCaches();
  // Forgets every answer about `obj`.
  void ClearCaches(const engine::SceneObject& obj);

  // Engine look-ups run so far: one per (object, type, getter) the cache had not seen.
  int LookUpCount() const { return lookUpCount_; }
  // Objects with entries in any of the six maps.
  int CachedObjectCount() const;

  // The purge: drops the entries of objects destroyed since the last frame.
  void OnFrame() override;

 private:
  using Key = engine::RefBase;
  struct ListBase {
    virtual ~ListBase() = default;
  };
  template <class T>
  struct List final : ListBase {
    std::vector<engine::Ref<T>> items;
  };
  // An object is asked about a handful of types: a short list searched in order beats a hash of
  // the type's name on every question.
  template <class Answer>
  struct TypeEntry {
    const std::type_info* type;
    Answer answer;
  };
  using OneMap = std::unordered_map<Key, std::vector<TypeEntry<engine::RefBase>>>;
  using ManyMap = std::unordered_map<Key, std::vector<TypeEntry<std::unique_ptr<ListBase>>>>;

  template <class Entries>
  static auto Find(Entries& entries, const std::type_info& type) {
    auto it = entries.begin();
    while (it != entries.end() && *it->type != type) ++it;
    return it;
  }

  template <class T, class LookUp>
  engine::Ref<T> One(OneMap& map, const engine::SceneObject& target, LookUp lookUp) {
    auto& inner = map[Key(&target)];
    auto it = Find(inner, typeid(T));
    if (it == inner.end()) {
      ++lookUpCount_;
      it = inner.insert(it, TypeEntry<engine::RefBase>{&typeid(T), engine::RefBase(lookUp(target))});
    }
    return engine::Ref<T>(static_cast<T*>(it->answer.GetObject()));
  }

  template <class T, class LookUp>
  const std::vector<engine::Ref<T>>& Many(ManyMap& map, const engine::SceneObject& target, LookUp lookUp) {
    auto& inner = map[Key(&target)];
    auto it = Find(inner, typeid(T));
    if (it == inner.end()) {
      ++lookUpCount_;
      std::vector<T*> found;
      lookUp(target, found);
      auto list = std::make_unique<List<T>>();
      list->items.assign(found.begin(), found.end());
      it = inner.insert(it, TypeEntry<std::unique_ptr<ListBase>>{&typeid(T), std::move(list)});
    }
    return static_cast<const List<T>&>(*it->answer).items;
  }

  template <class Map>
  void Purge(Map& map);

  OneMap _sceneObjectComponentMap;
  ManyMap _sceneObjectComponentsMap;
  OneMap _sceneObjectParentComponentMap;
  ManyMap _sceneObjectParentComponentsMap;
  OneMap _sceneObjectChildrenComponentMap;
  ManyMap _sceneObjectChildrenComponentsMap;
  std::vector<Key> _toDel;
  int lookUpCount_ = 0;
};

}  // namespace Daruvex::Collection
