/*
 * Drops cached answers and counts the objects that have them. The six maps are keyed alike, by
 * object handle, and one object may appear in several. A map added to the class needs its line in
 * both ClearCaches, in CachedObjectCount and in OnFrame.
 */
#include "framework/foundation/collection/ComponentCache.h"

#include <unordered_set>

namespace Daruvex::Collection {

void ComponentCache::ClearCaches() {
  _sceneObjectComponentMap.clear();
  _sceneObjectComponentsMap.clear();
  _sceneObjectParentComponentMap.clear();
  _sceneObjectParentComponentsMap.clear();
  _sceneObjectChildrenComponentMap.clear();
  _sceneObjectChildrenComponentsMap.clear();
}

void ComponentCache::ClearCaches(const engine::SceneObject& obj) {
  const Key key(&obj);
  _sceneObjectComponentMap.erase(key);
  _sceneObjectComponentsMap.erase(key);
  _sceneObjectParentComponentMap.erase(key);
  _sceneObjectParentComponentsMap.erase(key);
  _sceneObjectChildrenComponentMap.erase(key);
  _sceneObjectChildrenComponentsMap.erase(key);
}

int ComponentCache::CachedObjectCount() const {
  // A set, so an object with entries in three maps counts once.
  std::unordered_set<Key> keys;
  auto add = [&keys](const auto& map) {
    for (const auto& entry : map) keys.insert(entry.first);
  };
  add(_sceneObjectComponentMap);
  add(_sceneObjectComponentsMap);
  add(_sceneObjectParentComponentMap);
  add(_sceneObjectParentComponentsMap);
  add(_sceneObjectChildrenComponentMap);
  add(_sceneObjectChildrenComponentsMap);
  return static_cast<int>(keys.size());
}

// Defined outside the header, which works while its calls stay in this file.
template <class Map>
void ComponentCache::Purge(Map& map) {
  for (const auto& entry : map) {
    // Dead keys are only gathered here, since erasing the current entry would invalidate the
    // loop's iterator.
    if (!entry.first) _toDel.push_back(entry.first);
  }
  for (const Key& key : _toDel) map.erase(key);
  _toDel.clear();
}

void ComponentCache::OnFrame() {
  Purge(_sceneObjectComponentMap);
  Purge(_sceneObjectComponentsMap);
  Purge(_sceneObjectParentComponentMap);
  Purge(_sceneObjectParentComponentsMap);
  Purge(_sceneObjectChildrenComponentMap);
  Purge(_sceneObjectChildrenComponentsMap);
}

}  // namespace Daruvex::Collection
