#pragma once
// Listener lists: add and remove listeners, invoke over a snapshot of the list.
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = int;

// A listener added during an invocation runs from the next invocation on; one removed during an
// invocation does not run again, not even later in the same invocation. No allocation per call.
// The event must outlive its invocation: a listener that ends the event's owner uses the
// deferred World::Destroy, never DestroyImmediate.
template <class... Args>
class Event {
 public:
  ListenerId AddListener(std::function<void(Args...)> fn) {
    listeners_.push_back(std::make_unique<Listener>(Listener{++lastId_, std::move(fn), false}));
    return lastId_;
  }
  void RemoveListener(ListenerId id) {
    for (auto& l : listeners_) {
      if (l->id == id) l->removed = true;
    }
    Compact();
  }
  void RemoveAllListeners() {
    for (auto& l : listeners_) l->removed = true;
    Compact();
  }
  int ListenerCount() const {
    int n = 0;
    for (const auto& l : listeners_) n += l->removed ? 0 : 1;
    return n;
  }

  void Invoke(Args... args) {
    const std::size_t count = listeners_.size();
    ++depth_;
    for (std::size_t i = 0; i < count; ++i) {
      // Listeners live behind pointers, so one that adds listeners stays put while it runs.
      Listener* l = listeners_[i].get();
      if (!l->removed && l->fn) l->fn(args...);
    }
    --depth_;
    Compact();
  }

 private:
  struct Listener {
    ListenerId id;
    std::function<void(Args...)> fn;
    bool removed;
  };
  void Compact() {
    if (depth_ > 0) return;
    std::erase_if(listeners_, [](const std::unique_ptr<Listener>& l) { return l->removed; });
  }
  std::vector<std::unique_ptr<Listener>> listeners_;
  ListenerId lastId_ = 0;
  int depth_ = 0;
};

}  // namespace engine
