#pragma once
// Trigger contacts from one fixed step to the next: which pairs began, go on or ended, and the
// delivery of OnTriggerEnter/Stay/Exit to the components of both objects.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Collider;
class SceneObject;

class TriggerTracker {
 public:
  TriggerTracker();

  // Collects the pairs touching in this step.
  void BeginStep() { current_.clear(); }
  void Report(Collider& a, Collider& b);
  // Compares with the last step and calls the hooks. Callbacks may disable or destroy colliders.
  void Deliver();
  // A collider left the world: its pairs end without callbacks.
  void Forget(const Collider& collider);
  int PairCount() const { return static_cast<int>(previous_.size()); }

 private:
  enum class Kind : int { ENTER = 0, STAY = 1, EXIT = 2 };
  struct Pair {
    uint64_t first = 0;   // registration sequence numbers, first < second
    uint64_t second = 0;
    Ref<Collider> a;
    Ref<Collider> b;
    friend bool operator<(const Pair& x, const Pair& y) {
      return x.first != y.first ? x.first < y.first : x.second < y.second;
    }
    bool SameAs(const Pair& o) const { return first == o.first && second == o.second; }
  };
  struct Event {
    Kind kind;
    Ref<Collider> self;
    Ref<Collider> other;
  };

  void Send(Kind kind, Collider& self, Collider& other);
  static void SendToObject(Kind kind, SceneObject& object, Collider& other);

  std::vector<Pair> current_;
  std::vector<Pair> previous_;
  std::vector<Event> events_;
};

}  // namespace engine
