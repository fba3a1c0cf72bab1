#pragma once
// Serialised events of the UI: listener lists that widgets raise and that editors or code bind.
// Unlike engine::Event, a ui::Event can be copied with its component: a copy starts with no
// listeners, since listeners bound by code hold the original's context.
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"

namespace engine::ui {

template <class... Args>
class Event : public Reflected {
 public:
  Event() = default;
  Event(const Event&) : Reflected() {}
  Event& operator=(const Event&) {
    events_.RemoveAllListeners();
    return *this;
  }

  ListenerId AddListener(std::function<void(Args...)> fn) { return events_.AddListener(std::move(fn)); }
  void RemoveListener(ListenerId id) { events_.RemoveListener(id); }
  void RemoveAllListeners() { events_.RemoveAllListeners(); }
  int ListenerCount() const { return events_.ListenerCount(); }
  // In the order the listeners were added, over a snapshot: one added now runs next time.
  void Invoke(Args... args) { events_.Invoke(args...); }

 private:
  engine::Event<Args...> events_;
};

}  // namespace engine::ui
