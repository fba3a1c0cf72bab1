#pragma once
// Turns an asset's list into its look-up table. An empty entry or a key already taken is
// reported and skipped, and the fill goes on, so one bad entry never hides the ones after it.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"

namespace asset_table {

template <class Key>
std::string KeyName(const Key& key) {
  if constexpr (std::is_enum_v<Key>) {
    return std::string(ToString(key)) + " (" + std::to_string(static_cast<int>(key)) + ")";
  } else {
    return std::to_string(key);
  }
}

// `where` names the list for messages: "AssetRole.roles".
template <class Key, class T, class KeyOf>
void Fill(std::string_view where, const std::vector<std::shared_ptr<T>>& list, std::map<Key, std::shared_ptr<T>>& table,
          KeyOf keyOf) {
  table.clear();
  std::map<Key, std::size_t> firstAt;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string at = std::string(where) + "[" + std::to_string(i) + "]";
    if (!list[i]) {
      engine::Log::Error(at + " is empty; skipped");
      continue;
    }
    const Key key = keyOf(*list[i]);
    auto [it, added] = table.emplace(key, list[i]);
    if (!added) {
      engine::Log::Error(at + " repeats the key " + KeyName(key) + " of " + std::string(where) + "[" +
                         std::to_string(firstAt[key]) + "]; skipped");
      continue;
    }
    firstAt[key] = i;
  }
}

template <class Key, class T>
T* Find(const std::map<Key, std::shared_ptr<T>>& table, const Key& key) {
  auto it = table.find(key);
  return it == table.end() ? nullptr : it->second.get();
}

}  // namespace asset_table
