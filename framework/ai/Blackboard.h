#pragma once
// A string-keyed store of boxed values that tasks share. Keys keep their insertion order, because
// the writer stores them as the tree's variable names.
#include <any>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Daruvex::AI::BT {

class Blackboard {
 public:
  // An empty value stands for null.
  void Set(std::string_view name, std::any obj, bool replace);
  // The value, or an empty one when the key is absent.
  const std::any& Get(std::string_view name) const;
  bool Contains(std::string_view name) const { return IndexOf(name) != kNone; }
  void Remove(std::string_view name);
  // Clears the store, then adds every name with a null value (a repeated name keeps one entry).
  void Load(const std::vector<std::string>& names);
  std::vector<std::string> Keys() const;

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::size_t IndexOf(std::string_view name) const;

  std::vector<std::pair<std::string, std::any>> _shareObjs;
  std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;
};

}  // namespace Daruvex::AI::BT
