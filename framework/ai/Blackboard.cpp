/*
 * Keeps the values in a vector in insertion order, with a hash index from name to position beside
 * it. Every change must keep the two in step.
 */
#include "framework/ai/Blackboard.h"

#include "engine/core/Log.h"

namespace Daruvex::AI::BT {

namespace {
const std::any kEmpty;
}

std::size_t Blackboard::IndexOf(std::string_view name) const {
  auto it = index_.find(name);
  return it == index_.end() ? kNone : it->second;
}

void Blackboard::Set(std::string_view name, std::any obj, bool replace) {
  if (name.empty()) {
    engine::Log::Error("blackboard item name is null or empty!");
    return;
  }
  std::size_t i = IndexOf(name);
  if (i != kNone) {
    if (replace) _shareObjs[i].second = std::move(obj);
    return;
  }
  // The size before the append is the position the new entry will get.
  index_.emplace(std::string(name), _shareObjs.size());
  _shareObjs.emplace_back(std::string(name), std::move(obj));
}

// An absent key and a null value look alike here; Contains tells them apart. The reference may
// dangle once an entry is added or removed.
const std::any& Blackboard::Get(std::string_view name) const {
  std::size_t i = IndexOf(name);
  return i == kNone ? kEmpty : _shareObjs[i].second;
}

void Blackboard::Remove(std::string_view name) {
  std::size_t i = IndexOf(name);
  if (i == kNone) return;
  _shareObjs.erase(_shareObjs.begin() + static_cast<std::ptrdiff_t>(i));
  // Later entries move down by one, so positions are rebuilt: removing a from a, b, c leaves b at
  // 0 and c at 1.
  index_.clear();
  for (std::size_t k = 0; k < _shareObjs.size(); ++k) index_.emplace(_shareObjs[k].first, k);
}

void Blackboard::Load(const std::vector<std::string>& names) {
  _shareObjs.clear();
  index_.clear();
  for (const std::string& n : names) Set(n, std::any(), false);
}

std::vector<std::string> Blackboard::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(_shareObjs.size());
  for (const auto& e : _shareObjs) keys.push_back(e.first);
  return keys;
}

}  // namespace Daruvex::AI::BT
