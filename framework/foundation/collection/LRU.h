#pragma once
// A keyed cache whose entries expire after a fixed idle time (a time-to-live cache, whatever its
// name says). Reading an entry restarts its idle time; the owner's per-frame work calls
// OnUpdate, which hands every expired entity to the release callback and forgets its key.
// Times are on the clock of time since the current scene was loaded.
#include <cstddef>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"

namespace Daruvex::Collection {

template <class K, class E>
class LRU {
 public:
  using ReleaseAction = std::function<void(E)>;

  struct Data {
    E entity{};
    float expireTimer = 0.0f;  // scene time at which the entry expires; 0: never
  };

  // `expire` 0 or less: entries never expire. `releaseAction` may be empty.
  explicit LRU(float expire, ReleaseAction releaseAction = nullptr)
      : _expire(expire), _releaseAction(std::move(releaseAction)) {}

  // Adding a key that is already held is a programming error.
  E Add(const K& key, E entity) {
    auto [it, added] = _data.try_emplace(key, Data{entity, ExpiryFromNow()});
    if (!added) throw std::logic_error("LRU::Add: the key is already in the cache");
    return entity;
  }

  // The entity under `key` (its idle time restarts), or a default E when there is none.
  E Get(const K& key) {
    auto it = _data.find(key);
    if (it == _data.end()) return E{};
    if (_expire > 0.0f) it->second.expireTimer = ExpiryFromNow();
    return it->second.entity;
  }

  // Expired only strictly after its time.
  bool IsExpired(const Data& data) const {
    return data.expireTimer > 0.0f && engine::Time::TimeSinceSceneLoad() > data.expireTimer;
  }

  void OnUpdate() {
    _expiredList.clear();
    for (const auto& [key, data] : _data) {
      if (IsExpired(data)) _expiredList.push_back(key);
    }
    // By index over copies: a callback that updates the cache again refills the list.
    for (std::size_t i = 0; i < _expiredList.size(); ++i) {
      const K key = _expiredList[i];
      auto it = _data.find(key);
      if (it == _data.end()) continue;
      // Forgotten before the callback runs, so the callback may add the key again.
      E entity = std::move(it->second.entity);
      _data.erase(it);
      if (_releaseAction) _releaseAction(std::move(entity));
    }
  }

 private:
  float ExpiryFromNow() const { return _expire > 0.0f ? engine::Time::TimeSinceSceneLoad() + _expire : 0.0f; }

  std::map<K, Data> _data;
  std::vector<K> _expiredList;
  float _expire;
  ReleaseAction _releaseAction;
};

}  // namespace Daruvex::Collection
